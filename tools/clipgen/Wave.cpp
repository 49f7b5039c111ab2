/*
 * Builds a complete RIFF WAVE file in memory. EncodeWave first turns the samples and the info
 * entries into finished byte runs, because the header ahead of them must state their sizes. The
 * Put helpers append numbers low byte first, whatever the host's byte order.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

void Put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Copies exactly four characters, so id must hold at least that many.
void PutId(std::vector<unsigned char>& out, const std::string& id) {
    out.insert(out.end(), id.begin(), id.begin() + 4);
}

std::vector<unsigned char> InfoChunk(const std::vector<InfoEntry>& info) {
    std::vector<unsigned char> body;
    PutId(body, "INFO");
    for (const InfoEntry& entry : info) {
        PutId(body, entry.Id);
        // The size counts the closing zero but not the pad: a text of 4 letters gives size 5 and
        // fills 6 bytes.
        Put32(body, std::uint32_t(entry.Text.size() + 1));
        body.insert(body.end(), entry.Text.begin(), entry.Text.end());
        body.push_back(0);
        if ((entry.Text.size() + 1) % 2)
            body.push_back(0); // chunks start on even offsets
    }
    std::vector<unsigned char> chunk;
    PutId(chunk, "LIST");
    Put32(chunk, std::uint32_t(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

} // namespace

// The first channel sets the frame count, so the others must be at least as long.
std::vector<unsigned char> EncodeWave(const Recipe& recipe, const Channels& samples) {
    const unsigned channels = unsigned(samples.size());
    const unsigned bytesPerSample = unsigned(recipe.Bits / 8);
    const std::size_t frames = samples[0].size();

    std::vector<unsigned char> data;
    data.reserve(frames * channels * bytesPerSample);
    for (std::size_t n = 0; n < frames; ++n) {
        for (unsigned c = 0; c < channels; ++c) {
            const double s = std::clamp(samples[c][n], -1.0, 1.0);
            // 8-bit samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and 255; 16-bit
            // ones are signed and run from -32767 to 32767.
            if (recipe.Bits == 8)
                data.push_back(std::uint8_t(128 + std::lround(s * 127)));
            else
                Put16(data, std::uint16_t(std::int16_t(std::lround(s * 32767))));
        }
    }
    if (data.size() % 2)
        data.push_back(0); // pad byte, not counted in the chunk size

    const std::vector<unsigned char> list =
        recipe.Info.empty() ? std::vector<unsigned char>() : InfoChunk(recipe.Info);
    const std::size_t dataSize = frames * channels * bytesPerSample;

    std::vector<unsigned char> out;
    PutId(out, "RIFF");
    // Counts what follows this field: WAVE, the format chunk, the data header, then the data with
    // its pad byte and the list. 44100 data bytes without info give 44136.
    Put32(out, std::uint32_t(4 + 8 + 16 + 8 + data.size() + list.size()));
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, channels);
    Put32(out, std::uint32_t(recipe.Rate));
    Put32(out, std::uint32_t(recipe.Rate) * channels * bytesPerSample);
    Put16(out, channels * bytesPerSample);
    Put16(out, unsigned(recipe.Bits));
    PutId(out, "data");
    Put32(out, std::uint32_t(dataSize));
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), list.begin(), list.end());
    return out;
}
