/*
 * Renders words on a worker thread and plays them through one PulseAudio stream. Prepare and Say
 * queue jobs; Work renders each or finds it in FCache, and passes spoken ones to Queue, which
 * appends them to FSource. The server's write callback pulls samples from there until the source
 * is finished, and a drain then closes the stream. FMutex guards the jobs and the cache, the
 * mainloop lock guards the stream, FSource and FOnStream; where both are held, the mainloop lock
 * comes first. Say counts a word in FUnheard, Heard counts it down, and reaching zero calls
 * FQuiet.
 */
#include "VoicePlayer.h"

#include <QCoreApplication>
#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

const pa_sample_spec VoiceFormat = {PA_SAMPLE_S16LE, TVoiceStream::Rate, 1};

// The server's buffer, kept shorter than the stream's tail: once everything is written,
// all the server still holds is silence, so the stream may go then without cutting a word.
constexpr pa_usec_t BufferUs = 100000;
static_assert(TVoiceStream::TailFrames * PA_USEC_PER_SEC / TVoiceStream::Rate >= BufferUs);

// A word still being rendered when the game asks how long speaking lasts: about as long
// as the longest names take.
constexpr int UnrenderedMs = 700;

// Holds the mainloop lock for a scope and does nothing for a null loop, so callers may lock before
// testing FLoop. Not for use in the PulseAudio callbacks: they run on the loop's own thread with
// the lock already held.
class TLock {
public:
    explicit TLock(pa_threaded_mainloop* loop) : FLoop(loop) {
        if (FLoop)
            pa_threaded_mainloop_lock(FLoop);
    }
    ~TLock() {
        if (FLoop)
            pa_threaded_mainloop_unlock(FLoop);
    }
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;

private:
    pa_threaded_mainloop* FLoop;
};

QString Key(const QString& word, const QString& language) {
    return language + QLatin1Char('\n') + word;
}

int FramesToMs(qint64 frames) {
    return int(frames * 1000 / TVoiceStream::Rate);
}

} // namespace

TVoicePlayer::TVoicePlayer(std::function<void()> quiet, TSpeechLibraries libraries)
    : FQuiet(std::move(quiet)), FSynthesizer(std::move(libraries)) {
    FLoop = pa_threaded_mainloop_new();
    // Without a running loop FLoop stays null: words are still rendered and cached, but count as
    // heard at once.
    if (FLoop && pa_threaded_mainloop_start(FLoop) < 0) {
        pa_threaded_mainloop_free(FLoop);
        FLoop = nullptr;
    }
    if (FLoop) {
        // The loop thread is already running, so even the first connection needs the lock.
        TLock lock(FLoop);
        Connect();
    }
    // Started last, because the worker reads FLoop without a lock.
    FWorker = std::thread([this] { Work(); });
}

TVoicePlayer::~TVoicePlayer() {
    {
        std::lock_guard lock(FMutex);
        FEnd = true;
    }
    FWake.notify_all();
    // A word takes milliseconds to render, so this never holds up the end for long.
    FWorker.join();
    if (!FLoop)
        return;
    {
        TLock lock(FLoop);
        CloseStream();
        FSource.Clear();
        if (FContext) {
            pa_context_set_state_callback(FContext, nullptr, nullptr);
            pa_context_disconnect(FContext);
            pa_context_unref(FContext);
            FContext = nullptr;
        }
    }
    // Stopped outside the lock: the loop thread needs the lock to finish, and stopping waits for
    // that thread.
    pa_threaded_mainloop_stop(FLoop);
    pa_threaded_mainloop_free(FLoop);
}

void TVoicePlayer::Prepare(const QStringList& words, const QString& language) {
    {
        std::lock_guard lock(FMutex);
        for (const QString& word : words)
            FJobs.push_back({word, language, false, FGeneration});
    }
    FWake.notify_one();
}

void TVoicePlayer::Say(const QString& word, const QString& language) {
    // Counted before the job is visible, or the worker could finish the word and call Heard before
    // it was counted.
    ++FUnheard;
    {
        std::lock_guard lock(FMutex);
        // Ahead of words only being prepared: this one is wanted now.
        auto at = FJobs.begin();
        // Keeps spoken jobs in front, in the order they came: with A to say and X to prepare,
        // saying B gives A, B, X. PendingMs relies on this.
        while (at != FJobs.end() && at->Say)
            ++at;
        FJobs.insert(at, {word, language, true, FGeneration});
    }
    FWake.notify_one();
}

// A word can be in FJobs, with the worker or on the stream. The first and last are removed and
// counted here; the worker's own is outdated by the new generation, and the worker counts it when
// it notices. Words only being prepared stay queued.
void TVoicePlayer::Hush() {
    int dropped = 0;
    {
        std::lock_guard lock(FMutex);
        ++FGeneration;
        for (auto it = FJobs.begin(); it != FJobs.end();) {
            if (it->Say) {
                ++dropped;
                it = FJobs.erase(it);
            } else {
                ++it;
            }
        }
    }
    {
        TLock lock(FLoop);
        if (FLoop) {
            CloseStream();
            FSource.Clear();
            FWaiting = false;
        }
        dropped += FOnStream;
        FOnStream = 0;
    }
    // One call for all dropped words, made after both locks are released, because it may run
    // FQuiet.
    Heard(dropped);
}

// May run FQuiet on the worker, on the loop thread or in the caller of Hush, at times with the
// mainloop lock held. FQuiet must therefore not call back into anything that takes that lock, such
// as Hush or PendingMs.
void TVoicePlayer::Heard(int words) {
    // fetch_sub returns the count before subtraction, so equality means it has just reached zero:
    // 2 unheard and 2 given back calls FQuiet. The test for words > 0 keeps a Hush with nothing to
    // drop from calling it.
    if (words > 0 && FUnheard.fetch_sub(words) == words && FQuiet)
        FQuiet();
}

int TVoicePlayer::PendingMs() const {
    int ms = 0;
    {
        std::lock_guard lock(FMutex);
        auto add = [&](const TJob& job) {
            const TWord word = FCache.value(Key(job.Word, job.Language));
            // A word not in the cache yet gets the fixed guess; a cached one gives its real length
            // plus the gap.
            ms += word ? FramesToMs(qint64(word->size()) + TVoiceStream::GapFrames) : UnrenderedMs;
        };
        if (FSaying)
            add(*FSaying);
        for (const TJob& job : FJobs) {
            if (!job.Say)
                break;
            add(job);
        }
    }
    TLock lock(FLoop);
    if (FStream && FOnStream > 0) {
        pa_usec_t heard = 0;
        // Frames read from the source stand in until the server can tell the time; they run ahead
        // of what is heard.
        qint64 at = FSource.Position();
        if (pa_stream_get_time(FStream, &heard) == 0)
            at = qint64(heard * TVoiceStream::Rate / PA_USEC_PER_SEC);
        // The clock runs on into the tail after the last word, so the difference is kept from
        // going negative.
        ms += FramesToMs(qMax<qint64>(0, FSource.LastWordEnd() - at));
    }
    return ms;
}

void TVoicePlayer::Work() {
    std::unique_lock lock(FMutex);
    for (;;) {
        FWake.wait(lock, [this] { return FEnd || !FJobs.empty(); });
        if (FEnd)
            return;
        const TJob job = FJobs.front();
        FJobs.pop_front();
        // Keeps the word visible to PendingMs after it has left FJobs.
        if (job.Say)
            FSaying = job;
        const QString key = Key(job.Word, job.Language);
        TWord word = FCache.value(key);
        if (!word) {
            // Rendering runs unlocked, so Say, Hush and PendingMs need not wait for the engine.
            lock.unlock();
            word = std::make_shared<const TUtterance>(FSynthesizer.Render(job.Word, job.Language));
            lock.lock();
            // An empty result is cached too, so a word that could not be spoken is not rendered
            // again.
            FCache.insert(key, word);
        }
        if (!job.Say)
            continue;
        if (job.Generation != FGeneration || word->empty()) {
            FSaying.reset();
            lock.unlock();
            Heard(1);
            lock.lock();
            continue;
        }
        // Must be released here: FMutex is locked again below, inside the mainloop lock, and it is
        // not recursive.
        lock.unlock();
        if (FLoop) {
            TLock loop(FLoop);
            // Hush may have come since the check above; it clears the stream under this lock.
            bool hushed = false;
            {
                std::lock_guard again(FMutex);
                hushed = job.Generation != FGeneration;
            }
            if (hushed)
                Heard(1);
            else
                Queue(word);
        } else {
            Heard(1);
        }
        lock.lock();
        FSaying.reset();
    }
}

// Needs the mainloop lock. The word ends up on the running stream, on a new one, or waiting in
// FSource until the context is ready.
void TVoicePlayer::Queue(TWord word) {
    // A context still connecting also counts as good, so a word arriving early waits instead of
    // starting another connection.
    if (!FContext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(FContext))) {
        // The server went away or came only after the game: reached again from here on.
        CloseStream();
        FSource.Clear();
        Forget();
        Connect();
        if (!FContext) {
            // This word is not in FOnStream yet, so Forget has not covered it.
            Heard(1);
            return;
        }
    }
    if (FStream && FDraining) {
        // Everything written, so the server holds only the tail's silence: cutting it is
        // inaudible, and a new stream starts with its own lead.
        CloseStream();
        FSource.Clear();
        Forget();
    }
    // Counted before StartStream, whose failure paths give back all of FOnStream through Forget.
    ++FOnStream;
    FSource.Append(std::move(word));
    if (FStream) {
        // More to write than the server asked for last: it asks again as it plays.
        return;
    }
    // If the context is not ready yet, ContextState sees this flag and starts the stream later.
    FWaiting = true;
    if (pa_context_get_state(FContext) == PA_CONTEXT_READY)
        StartStream();
}

// Counts the stream's words as heard, whether they sounded or were lost, so a clip held back for
// them is released. Called after the stream is closed, because FQuiet may start that clip at once.
void TVoicePlayer::Forget() {
    const int words = FOnStream;
    FOnStream = 0;
    Heard(words);
}

void TVoicePlayer::Connect() {
    if (FContext) {
        // The callback goes first, as disconnecting changes the state and would otherwise enter
        // ContextState.
        pa_context_set_state_callback(FContext, nullptr, nullptr);
        pa_context_disconnect(FContext);
        pa_context_unref(FContext);
        FContext = nullptr;
    }
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME,
                     QCoreApplication::applicationName().toUtf8().constData());
    FContext = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(FLoop), nullptr, props);
    pa_proplist_free(props);
    if (!FContext)
        return;
    pa_context_set_state_callback(FContext, &TVoicePlayer::ContextState, this);
    // Returns before the connection stands; the outcome arrives in ContextState. No server is
    // started if none is running.
    if (pa_context_connect(FContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_set_state_callback(FContext, nullptr, nullptr);
        pa_context_unref(FContext);
        FContext = nullptr;
    }
}

void TVoicePlayer::StartStream() {
    FWaiting = false;
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
    FStream = pa_stream_new_with_proplist(FContext, "spoken name", &VoiceFormat, nullptr, props);
    pa_proplist_free(props);
    if (!FStream) {
        FSource.Clear();
        Forget();
        return;
    }
    pa_stream_set_state_callback(FStream, &TVoicePlayer::StreamState, this);
    pa_stream_set_write_callback(FStream, &TVoicePlayer::StreamWrite, this);
    pa_buffer_attr attr;
    // The largest value leaves a field to the server; only tlength is chosen here.
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(BufferUs, &VoiceFormat));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    // The two timing flags keep the clock that PendingMs reads up to date between server reports.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                         PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(FStream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
        CloseStream();
        FSource.Clear();
        Forget();
    }
}

// Leaves FSource and FOnStream alone, so callers clear and count those themselves. Harmless when
// there is no stream.
void TVoicePlayer::CloseStream() {
    FDraining = false;
    if (!FStream)
        return;
    pa_stream_set_state_callback(FStream, nullptr, nullptr);
    pa_stream_set_write_callback(FStream, nullptr, nullptr);
    pa_stream_disconnect(FStream);
    pa_stream_unref(FStream);
    FStream = nullptr;
}

void TVoicePlayer::ContextState(pa_context* context, void* self) {
    auto* player = static_cast<TVoicePlayer*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (player->FWaiting && !player->FStream)
            player->StartStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // No server: the words are not heard, and the game goes on as without sound.
        player->CloseStream();
        player->FSource.Clear();
        player->FWaiting = false;
        player->Forget();
        break;
    default:
        break;
    }
}

void TVoicePlayer::StreamState(pa_stream* stream, void* self) {
    auto* player = static_cast<TVoicePlayer*>(self);
    if (stream != player->FStream || pa_stream_get_state(stream) != PA_STREAM_FAILED)
        return;
    player->CloseStream();
    player->FSource.Clear();
    player->Forget();
}

void TVoicePlayer::StreamWrite(pa_stream* stream, size_t bytes, void* self) {
    auto* player = static_cast<TVoicePlayer*>(self);
    if (stream == player->FStream)
        player->Write(bytes);
}

void TVoicePlayer::Write(size_t bytes) {
    while (bytes >= size_t(TVoiceStream::FrameBytes) && !FSource.Finished()) {
        void* data = nullptr;
        size_t size = bytes;
        // The server may offer less room than asked for, hence the loop.
        if (pa_stream_begin_write(FStream, &data, &size) < 0 || !data)
            return;
        const qint64 got =
            FSource.Read(static_cast<qint16*>(data), qint64(size) / TVoiceStream::FrameBytes);
        if (got <= 0) {
            // A begun write that gets no samples has to be cancelled.
            pa_stream_cancel_write(FStream);
            break;
        }
        const size_t written = size_t(got) * TVoiceStream::FrameBytes;
        if (pa_stream_write(FStream, data, written, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return;
        bytes -= written;
    }
    if (FSource.Finished() && !FDraining) {
        // Set once per stream, so later write requests do not ask for a second drain.
        FDraining = true;
        if (pa_operation* o = pa_stream_drain(FStream, &TVoicePlayer::StreamDrained, this))
            pa_operation_unref(o);
    }
}

void TVoicePlayer::StreamDrained(pa_stream* stream, int success, void* self) {
    auto* player = static_cast<TVoicePlayer*>(self);
    // Queue may have replaced the draining stream meanwhile; the new one must not be closed by the
    // old one's drain.
    if (stream != player->FStream || !player->FDraining || !success)
        return;
    player->CloseStream();
    player->FSource.Clear();
    player->Forget();
}
