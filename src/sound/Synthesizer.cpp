#include "Synthesizer.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <map>
#include <mutex>
extern "C" {
#include <flite/cst_voice.h>
#include <flite/cst_wave.h>
}

namespace {

// Quieter than this is the silence around a word: 1 % of full scale.
constexpr int QuietLevel = 328;
// Kept of the quiet on either side, so a soft onset or a fading end is not clipped.
constexpr int LeadKeepFrames = TSynthesizer::Rate / 100; // 10 ms
constexpr int TailKeepFrames = TSynthesizer::Rate / 25;  // 40 ms
// A little slower than the engines' default, for young listeners.
constexpr int EspeakWordsPerMinute = 150;

void* Open(const QString& name, QString* error) {
    void* library = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        *error = QString::fromLocal8Bit(dlerror());
    return library;
}

template <typename F> bool Bind(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

// "pt-BR" and "pt_BR" as eSpeak names them; English alone is the speaker's own.
QString EspeakLanguage(const QString& language) {
    QString tag = language.toLower();
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    return tag;
}

bool IsEnglish(const QString& language) {
    const QString tag = EspeakLanguage(language);
    return tag == QLatin1String("en") || tag.startsWith(QLatin1String("en-"));
}

} // namespace

struct TSynthesizer::TEspeak {
    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_ng_Initialize) Initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) SampleRate = nullptr;
    decltype(&espeak_SetSynthCallback) SetCallback = nullptr;
    decltype(&espeak_SetVoiceByProperties) SetVoice = nullptr;
    decltype(&espeak_SetParameter) SetParameter = nullptr;
    decltype(&espeak_Synth) Synth = nullptr;
    decltype(&espeak_Synchronize) Synchronize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) ClearError = nullptr;
    void* Library = nullptr;
    int SampleRateHz = 0;
    QString Voice; // the language set last

    static int Collect(short* wave, int count, espeak_EVENT* events) {
        // The buffer rides along as the user data of every event.
        if (wave && count > 0 && events)
            static_cast<std::vector<qint16>*>(events->user_data)
                ->insert(static_cast<std::vector<qint16>*>(events->user_data)->end(), wave,
                         wave + count);
        return 0;
    }
};

struct TSynthesizer::TFlite {
    using Init = int (*)();
    using Register = cst_voice* (*)(const char*);
    using ToWave = cst_wave* (*)(const char*, cst_voice*);
    using DeleteWave = void (*)(cst_wave*);
    ToWave TextToWave = nullptr;
    DeleteWave Delete = nullptr;
    cst_voice* Voice = nullptr;
};

namespace {

// The engines keep their state in globals, so every synthesizer of the process shares one
// of each, loaded once and kept to the end of the run (eSpeak NG's own end joins a thread
// that a synchronous engine never wakes), and renders under one lock.
// Never destroyed: what the engines allocated stays theirs until the process ends.
std::mutex EnginesMutex;
auto& Espeaks = *new std::map<QString, std::unique_ptr<TSynthesizer::TEspeak>>;
auto& Flites = *new std::map<QString, std::unique_ptr<TSynthesizer::TFlite>>;

} // namespace

TSynthesizer::TSynthesizer(TSpeechLibraries libraries) : FLibraries(std::move(libraries)) {}

TSynthesizer::~TSynthesizer() = default;

void TSynthesizer::Complain(const QString& text) {
    if (FComplaints.contains(text))
        return;
    FComplaints.append(text);
    std::fprintf(stderr, "tumbalo: no spoken names: %s\n", qPrintable(text));
}

TSynthesizer::TEspeak* TSynthesizer::Espeak() {
    if (FEspeakTried)
        return FEspeak;
    FEspeakTried = true;
    if (auto it = Espeaks.find(FLibraries.Espeak); it != Espeaks.end())
        return FEspeak = it->second.get();
    QString error;
    auto e = std::make_unique<TEspeak>();
    e->Library = Open(FLibraries.Espeak, &error);
    if (!e->Library) {
        Complain(QStringLiteral("eSpeak NG cannot be loaded: %1").arg(error));
        return nullptr;
    }
    auto* l = e->Library;
    if (!Bind(l, "espeak_ng_InitializePath", e->InitializePath) ||
        !Bind(l, "espeak_ng_Initialize", e->Initialize) ||
        !Bind(l, "espeak_ng_InitializeOutput", e->InitializeOutput) ||
        !Bind(l, "espeak_ng_GetSampleRate", e->SampleRate) ||
        !Bind(l, "espeak_SetSynthCallback", e->SetCallback) ||
        !Bind(l, "espeak_SetVoiceByProperties", e->SetVoice) ||
        !Bind(l, "espeak_SetParameter", e->SetParameter) || !Bind(l, "espeak_Synth", e->Synth) ||
        !Bind(l, "espeak_Synchronize", e->Synchronize) ||
        !Bind(l, "espeak_ng_ClearErrorContext", e->ClearError)) {
        Complain(QStringLiteral("%1 is not eSpeak NG").arg(FLibraries.Espeak));
        return nullptr;
    }
    e->InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (e->Initialize(&context) != ENS_OK) {
        e->ClearError(&context);
        Complain(QStringLiteral("eSpeak NG finds no voice data (package espeak-ng-data)"));
        return nullptr;
    }
    // Synchronous: the samples come back through the callback inside Synth, on this thread.
    e->InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    e->SetCallback(&TEspeak::Collect);
    e->SetParameter(espeakRATE, EspeakWordsPerMinute, 0);
    e->SampleRateHz = e->SampleRate();
    FEspeak = e.get();
    Espeaks[FLibraries.Espeak] = std::move(e);
    return FEspeak;
}

TSynthesizer::TFlite* TSynthesizer::Flite() {
    if (FFliteTried)
        return FFlite;
    FFliteTried = true;
    const QString key = FLibraries.Flite + QLatin1Char('\n') + FLibraries.FliteVoice;
    if (auto it = Flites.find(key); it != Flites.end())
        return FFlite = it->second.get();
    QString error;
    void* core = Open(FLibraries.Flite, &error);
    void* voice = core ? Open(FLibraries.FliteVoice, &error) : nullptr;
    if (!voice)
        return nullptr; // English falls back to eSpeak NG, so this alone is not worth a line
    auto f = std::make_unique<TFlite>();
    TFlite::Init init = nullptr;
    TFlite::Register registerVoice = nullptr;
    if (!Bind(core, "flite_init", init) || !Bind(core, "flite_text_to_wave", f->TextToWave) ||
        !Bind(core, "delete_wave", f->Delete) || !Bind(voice, "register_cmu_us_slt", registerVoice))
        return nullptr;
    init();
    f->Voice = registerVoice(nullptr);
    if (!f->Voice)
        return nullptr;
    FFlite = f.get();
    Flites[key] = std::move(f);
    return FFlite;
}

TUtterance TSynthesizer::Render(const QString& word, const QString& language) {
    FLastEngine.clear();
    const QByteArray text = word.trimmed().toUtf8();
    if (text.isEmpty())
        return {};
    std::lock_guard lock(EnginesMutex);
    if (IsEnglish(language)) {
        if (TFlite* f = Flite()) {
            if (cst_wave* wave = f->TextToWave(text.constData(), f->Voice)) {
                TUtterance said =
                    Trimmed(wave->samples, size_t(qMax(0, wave->num_samples)), wave->sample_rate);
                f->Delete(wave);
                FLastEngine = QStringLiteral("flite");
                return said;
            }
        }
    }
    TEspeak* e = Espeak();
    if (!e)
        return {};
    const QString tag = EspeakLanguage(language);
    if (e->Voice != tag) {
        const QByteArray name = tag.toUtf8();
        espeak_VOICE wanted{};
        wanted.languages = name.constData();
        if (e->SetVoice(&wanted) != EE_OK) {
            e->Voice.clear(); // the engine keeps the previous voice, which is the wrong one
            Complain(QStringLiteral("eSpeak NG has no voice for the language \"%1\"").arg(tag));
            return {};
        }
        e->Voice = tag;
    }
    std::vector<qint16> pcm;
    if (e->Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                 nullptr, &pcm) != EE_OK)
        return {};
    e->Synchronize();
    FLastEngine = QStringLiteral("espeak-ng");
    return Trimmed(pcm.data(), pcm.size(), e->SampleRateHz);
}

TUtterance Trimmed(const qint16* pcm, size_t count, int rate) {
    if (!pcm || count == 0 || rate <= 0)
        return {};
    size_t first = 0, last = count;
    while (first < count && std::abs(pcm[first]) < QuietLevel)
        ++first;
    while (last > first && std::abs(pcm[last - 1]) < QuietLevel)
        --last;
    if (first == last)
        return {};
    const qint64 keepLead = qint64(LeadKeepFrames) * rate / TSynthesizer::Rate;
    const qint64 keepTail = qint64(TailKeepFrames) * rate / TSynthesizer::Rate;
    const qint64 from = qMax<qint64>(0, qint64(first) - keepLead);
    const qint64 to = qMin<qint64>(qint64(count), qint64(last) + keepTail);
    const qint64 in = to - from;
    const qint64 out = in * TSynthesizer::Rate / rate;
    TUtterance said(size_t(qMax<qint64>(out, 1)));
    for (qint64 i = 0; i < qint64(said.size()); ++i) {
        // Linear interpolation is plenty for a voice that is band-limited well below both rates.
        const qint64 position = i * rate;
        const qint64 j = from + position / TSynthesizer::Rate;
        const qint64 r = position % TSynthesizer::Rate;
        const int a = pcm[j];
        const int b = j + 1 < to ? pcm[j + 1] : a;
        said[size_t(i)] = qint16(a + (b - a) * r / TSynthesizer::Rate);
    }
    return said;
}
