/*
 * Turns a recipe into sample buffers by additive mixing. Render walks the elements in order: tones
 * and noises add their voices to the buffers of one shared Mixer, while an echo reworks what has
 * been mixed before it, so its place in the recipe matters. A single random generator, seeded from
 * the recipe, feeds the noise elements in turn, so adding or moving one changes those after it.
 * Fades and the final scaling come last, which makes element amplitudes count only relative to one
 * another.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double Pi = std::numbers::pi;

// splitmix64: small, fast and the same on every platform, so a seed gives the same clip.
class Random {
public:
    explicit Random(std::uint64_t seed) : FState(seed) {}
    double Uniform() { return double(Next() >> 11) * 0x1.0p-53; }
    double Between(std::pair<double, double> range) {
        return range.first + (range.second - range.first) * Uniform();
    }

private:
    std::uint64_t Next() {
        std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t FState;
};

// Raised-cosine attack, an optional hold, exponential decay, raised-cosine release at the end.
struct Envelope {
    double Attack = 0.005, Hold = 0, Decay = 0, Release = 0.01;

    // The factors multiply, so attack and release may overlap in a short voice. Decay is a time
    // constant: with Attack 0.005, Hold 0 and Decay 0.1, a long voice has fallen to a gain of
    // about 0.37 at 0.105 s.
    double At(double t, double len) const {
        if (t < 0 || t >= len)
            return 0;
        double g = 1;
        if (Attack > 0 && t < Attack)
            g *= 0.5 - 0.5 * std::cos(Pi * t / Attack);
        if (Decay > 0 && t > Attack + Hold)
            g *= std::exp(-(t - Attack - Hold) / Decay);
        const double release = std::min(Release, len);
        if (release > 0 && t > len - release)
            g *= 0.5 + 0.5 * std::cos(Pi * (t - (len - release)) / release);
        return g;
    }
};

class Mixer {
public:
    Mixer(const Recipe& recipe)
        : FRate(recipe.Rate), FOut(recipe.Channels, std::vector<double>(Frames(recipe))) {}

    static std::size_t Frames(const Recipe& recipe) {
        return std::size_t(std::llround(recipe.Length * recipe.Rate));
    }
    int Rate() const { return FRate; }
    std::size_t Count() const { return FOut[0].size(); }
    Channels& Out() { return FOut; }

    // Adds one sample of a voice at frame i, placed by an equal-power pan in [-1, 1].
    void Add(std::size_t i, double value, double pan) {
        // Voices may run past the clip's end; what lies beyond is dropped here, so callers need
        // not check.
        if (i >= Count())
            return;
        if (FOut.size() == 1) {
            FOut[0][i] += value;
            return;
        }
        // Pan -1, 0 and 1 give angles 0, pi/4 and pi/2. The squared gains add up to 2, and the
        // factor sqrt2 makes the centre pass at gain 1, as in mono.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * Pi / 4;
        FOut[0][i] += value * std::cos(angle) * std::numbers::sqrt2;
        FOut[1][i] += value * std::sin(angle) * std::numbers::sqrt2;
    }

private:
    int FRate;
    Channels FOut;
};

Envelope ReadEnvelope(Values& v, double attack, double release) {
    Envelope e;
    e.Attack = v.Number("attack", attack);
    e.Hold = v.Number("hold", 0);
    e.Decay = v.Number("decay", 0);
    e.Release = v.Number("release", release);
    return e;
}

// A tone made of partials (frequency ratio : amplitude) that may glide between two pitches.
void Tone(Mixer& mix, Values& v) {
    const double at = v.Number("at", 0), len = v.Number("len", 0.5);
    const double from = v.Frequency("freq", 440);
    const double to = v.Frequency("to", from);
    const double glide = v.Number("glide", len);
    const double amp = v.Number("amp", 1), pan = v.Number("pan", 0);
    const double vibratoRate = v.Number("vibrato", 0), vibratoDepth = v.Number("depth", 0.003);
    // Higher partials die away sooner: their decay is divided by ratio^bright.
    const double bright = v.Number("bright", 0);
    const auto partials = v.Pairs("partials", "1:1");
    const Envelope env = ReadEnvelope(v, 0.005, 0.01);

    std::vector<Envelope> partialEnv(partials.size(), env);
    // With bright 1 and a decay of 0.4, the partial of ratio 2 gets 0.2. Without a decay the 0
    // must stay, as it means none.
    for (std::size_t k = 0; k < partials.size(); ++k)
        if (env.Decay > 0)
            partialEnv[k].Decay = env.Decay / std::pow(partials[k].first, bright);

    const double rate = mix.Rate();
    const auto start = std::size_t(std::llround(std::max(0.0, at) * rate));
    const auto frames = std::size_t(std::llround(len * rate));
    // Summed step by step instead of computed from t, so a changing pitch bends the wave without
    // jumps.
    double phase = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        const double t = n / rate;
        // The glide covers equal pitch intervals in equal times: from 220 to 880 it passes 440
        // halfway. After glide seconds the pitch stays at its target.
        const double f = from * std::pow(to / from, glide > 0 ? std::min(t / glide, 1.0) : 1.0);
        double value = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            // Tested per sample, so a partial can drop out or come in during a glide; at a rate of
            // 22050 the limit is 9922.5 Hz.
            if (f * partials[k].first > 0.45 * rate)
                continue; // would fold back as a harsh alias
            value += partials[k].second * std::sin(phase * partials[k].first + k) *
                     partialEnv[k].At(t, len);
        }
        mix.Add(start + n, amp * value, pan);
        phase += 2 * Pi * f * (1 + vibratoDepth * std::sin(2 * Pi * vibratoRate * t)) / rate;
    }
}

struct NoiseShape {
    double Len, Amp, Pan, Lowpass, Highpass;
    Envelope Env;
};

// White noise through one-pole low- and high-pass filters (0 leaves a filter out).
void Noise(Mixer& mix, Random& random, double at, const NoiseShape& s) {
    const double rate = mix.Rate();
    // Unused filters take neutral factors: 1 makes low follow the white noise exactly, 0 keeps
    // high at zero so nothing is subtracted. A 1000 Hz cutoff at rate 22050 gives about 0.25.
    const double lowK = s.Lowpass > 0 ? 1 - std::exp(-2 * Pi * s.Lowpass / rate) : 1;
    const double highK = s.Highpass > 0 ? 1 - std::exp(-2 * Pi * s.Highpass / rate) : 0;
    const auto start = std::size_t(std::llround(std::max(0.0, at) * rate));
    const auto frames = std::size_t(std::llround(s.Len * rate));
    double low = 0, high = 0;
    for (std::size_t n = 0; n < frames; ++n) {
        // Drawn for frames beyond the clip's end too, so a noise's length alone decides how far it
        // advances the generator.
        const double white = 2 * random.Uniform() - 1;
        low += lowK * (white - low);
        high += highK * (low - high);
        mix.Add(start + n, s.Amp * (low - high) * s.Env.At(n / rate, s.Len), s.Pan);
    }
}

void NoiseElement(Mixer& mix, Random& random, Values& v) {
    const double at = v.Number("at", 0);
    NoiseShape s{v.Number("len", 0.05),  v.Number("amp", 1),      v.Number("pan", 0),
                 v.Number("lowpass", 0), v.Number("highpass", 0), ReadEnvelope(v, 0.001, 0.005)};
    Noise(mix, random, at, s);
}

// Many short noise bursts at random moments between from and to, each drawn from the ranges.
void Bursts(Mixer& mix, Random& random, Values& v) {
    const double from = v.Number("from", 0), to = v.Number("to", 1);
    const int count = int(v.Number("count", 10));
    const auto len = v.Range("len", 0.02), amp = v.Range("amp", 1), pan = v.Range("pan", 0);
    const auto attack = v.Range("attack", 0.001), decay = v.Range("decay", 0.005);
    const auto lowpass = v.Range("lowpass", 0), highpass = v.Range("highpass", 0);
    for (int i = 0; i < count; ++i) {
        const double at = random.Between({from, to});
        // Braces evaluate their initialisers from left to right, which fixes the order of the
        // draws and so the clip a seed gives. Function arguments would not guarantee that.
        NoiseShape s{random.Between(len),     random.Between(amp),      random.Between(pan),
                     random.Between(lowpass), random.Between(highpass), {}};
        s.Env.Attack = random.Between(attack);
        s.Env.Decay = random.Between(decay);
        s.Env.Release = std::min(0.004, s.Len / 2);
        Noise(mix, random, at, s);
    }
}

// A feedback echo; the right channel's delay is longer by spread, which widens a stereo clip.
void Echo(Mixer& mix, Values& v) {
    const double delay = v.Number("delay", 0.1), spread = v.Number("spread", 0);
    const double gain = v.Number("gain", 0.3);
    if (gain < 0 || gain >= 1)
        throw std::runtime_error("echo gain lies in [0, 1)");
    for (std::size_t c = 0; c < mix.Out().size(); ++c) {
        auto& out = mix.Out()[c];
        const auto d = std::size_t(std::llround((delay + (c == 1 ? spread : 0)) * mix.Rate()));
        // A zero delay would only add each sample to itself.
        if (d == 0)
            continue;
        // Going forward, out[n - d] already holds earlier echoes, so one pass gives the whole
        // train: with gain 0.3 the repeats are 0.3, 0.09, 0.027 and so on.
        for (std::size_t n = d; n < out.size(); ++n)
            out[n] += gain * out[n - d];
    }
}

// The peak is measured after the fades, so the loudest sample that remains lands on recipe.Peak.
void FadeAndScale(const Recipe& recipe, Channels& out) {
    const std::size_t frames = out[0].size();
    const double rate = recipe.Rate;
    double peak = 0;
    for (auto& channel : out) {
        for (std::size_t n = 0; n < frames; ++n) {
            const double t = n / rate, rest = (frames - 1 - n) / rate;
            if (recipe.FadeIn > 0 && t < recipe.FadeIn)
                channel[n] *= 0.5 - 0.5 * std::cos(Pi * t / recipe.FadeIn);
            if (recipe.FadeOut > 0 && rest < recipe.FadeOut)
                channel[n] *= 0.5 - 0.5 * std::cos(Pi * rest / recipe.FadeOut);
            peak = std::max(peak, std::abs(channel[n]));
        }
    }
    // Also catches a clip of no frames, and keeps the division below from a zero peak.
    if (peak == 0)
        throw std::runtime_error("the recipe renders silence");
    for (auto& channel : out)
        for (double& sample : channel)
            sample *= recipe.Peak / peak;
}

} // namespace

Channels Render(const Recipe& recipe) {
    Mixer mix(recipe);
    Random random(recipe.Seed);
    for (const Element& element : recipe.Elements) {
        Values v(element);
        try {
            if (element.Kind == "tone")
                Tone(mix, v);
            else if (element.Kind == "noise")
                NoiseElement(mix, random, v);
            else if (element.Kind == "bursts")
                Bursts(mix, random, v);
            else if (element.Kind == "echo")
                Echo(mix, v);
            else
                throw std::runtime_error("unknown element " + element.Kind);
        } catch (const std::runtime_error& e) {
            // Messages that already begin with the element's file and line pass on as they are;
            // others get it put in front.
            if (std::string(e.what()).starts_with(element.Where))
                throw;
            throw std::runtime_error(element.Where + ": " + e.what());
        }
        v.CheckAllUsed();
    }
    FadeAndScale(recipe, mix.Out());
    // Out returns a reference, so without the move the buffers would be copied.
    return std::move(mix.Out());
}
