#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A spoken word: 16-bit mono samples at TSynthesizer::Rate, without the silence the
// engines put around it.
using TUtterance = std::vector<qint16>;

// Where the speech engines are looked for. They are loaded at run time, so a machine
// without them only loses the spoken names.
struct TSpeechLibraries {
    QString Espeak = QStringLiteral("libespeak-ng.so.1");
    QString Flite = QStringLiteral("libflite.so.1");
    QString FliteVoice = QStringLiteral("libflite_cmu_us_slt.so.1");
};

// Renders words with the engines that are installed: Flite's voice for English (warmer),
// eSpeak NG for every other language and for English without Flite. Any thread may render;
// one word at a time is rendered in the whole process.
// Rendered here, not by the desktop's speech service: its client waits for ever on a
// service that takes the connection and never answers, starting the service takes seconds,
// and its sound comes on a stream of its own that the clips cannot be kept in order with.
// Qt's text-to-speech with Flite lost short words ("Audio streaming error").
class TSynthesizer {
public:
    static constexpr int Rate = 22050;

    // Loads nothing yet; the first Render does.
    explicit TSynthesizer(TSpeechLibraries libraries = {});
    ~TSynthesizer();
    TSynthesizer(const TSynthesizer&) = delete;
    TSynthesizer& operator=(const TSynthesizer&) = delete;

    // The word spoken in language (a BCP 47 tag such as "en", "pt-BR"); empty when no engine
    // speaks it. Each reason for silence is said once on stderr.
    TUtterance Render(const QString& word, const QString& language);
    // The engine that spoke last: "flite", "espeak-ng", or empty.
    QString LastEngine() const { return FLastEngine; }

    struct TEspeak;
    struct TFlite;

private:
    TEspeak* Espeak();
    TFlite* Flite();
    void Complain(const QString& text);

    TSpeechLibraries FLibraries;
    TEspeak* FEspeak = nullptr; // shared by every synthesizer of the process
    TFlite* FFlite = nullptr;
    bool FEspeakTried = false, FFliteTried = false;
    QString FLastEngine;
    QStringList FComplaints;
};

// Samples of pcm at rate, resampled to TSynthesizer::Rate with the quiet start and end cut.
TUtterance Trimmed(const qint16* pcm, size_t count, int rate);
