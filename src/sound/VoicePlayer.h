#pragma once

#include "Synthesizer.h"
#include "VoiceStream.h"
#include "media/VoiceOutput.h"

#include <QHash>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// Says words on a stream of its own beside the clips', so a clip never cuts a word and a
// word never cuts a clip. Words are rendered on a thread of the player's own and kept; they
// play in the order asked for, each in full. The stream closes after the last word, so a
// quiet game holds no output. No engine, no voice or no sound server: silence.
class TVoicePlayer : public IVoiceOutput {
public:
    // quiet is called (on one of the player's threads, never with a lock of the caller's
    // held) each time the last word asked for has been heard or has come to nothing.
    explicit TVoicePlayer(std::function<void()> quiet = nullptr, TSpeechLibraries libraries = {});
    ~TVoicePlayer() override;
    TVoicePlayer(const TVoicePlayer&) = delete;
    TVoicePlayer& operator=(const TVoicePlayer&) = delete;

    void Prepare(const QStringList& words, const QString& language) override;
    void Say(const QString& word, const QString& language) override;
    int PendingMs() const override;
    void Hush() override;

    // Whether a word asked for is still to be heard; safe from any thread, takes no lock.
    bool Busy() const { return FUnheard.load() > 0; }

private:
    struct TJob {
        QString Word, Language;
        bool Say = false;
        quint64 Generation = 0;
    };
    using TWord = std::shared_ptr<const TUtterance>;
    void Work();
    TWord Rendered(const QString& word, const QString& language);
    // All of these run with the loop locked.
    void Queue(TWord word);
    void Connect();
    void StartStream();
    void CloseStream();
    void Write(size_t bytes);
    void Forget(); // drops the words on the stream and says so through FQuiet
    void Heard(int words);
    static void ContextState(pa_context* context, void* self);
    static void StreamState(pa_stream* stream, void* self);
    static void StreamWrite(pa_stream* stream, size_t bytes, void* self);
    static void StreamDrained(pa_stream* stream, int success, void* self);

    std::function<void()> FQuiet;
    TSynthesizer FSynthesizer; // used on the worker thread only

    // The worker's queue and the rendered words.
    mutable std::mutex FMutex;
    std::condition_variable FWake;
    std::deque<TJob> FJobs;
    std::optional<TJob> FSaying; // taken from FJobs, not yet on the stream
    QHash<QString, TWord> FCache;
    quint64 FGeneration = 0; // raised by Hush: older jobs are not said
    bool FEnd = false;
    std::thread FWorker;

    // Words asked for and not yet heard (queued, rendering, or on the stream).
    std::atomic<int> FUnheard = 0;
    int FOnStream = 0; // of those, the ones handed to the stream; with the loop locked

    pa_threaded_mainloop* FLoop = nullptr;
    pa_context* FContext = nullptr;
    pa_stream* FStream = nullptr;
    TVoiceStream FSource;
    bool FWaiting = false;
    bool FDraining = false;
};
