#include "ClipPlayer.h"

#include <QCoreApplication>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

namespace {

// The server's buffer for a clip, refilled by the loop's own thread. A replacement is
// spliced in just after where the server reads, and a clip starts once its first stretch
// is written, so this is not heard as delay; 40 ms ran dry now and then on a busy machine,
// 100 ms about once in 36 long clips with every core busy twice over. The server keeps
// about a quarter of it in the output device.
constexpr pa_usec_t BufferUs = 150000;
static_assert(TClipStream::SilenceFrames * PA_USEC_PER_SEC / TClipStream::Rate > BufferUs,
              "the silence after a clip must push all of it out of the server's buffer");

const pa_sample_spec ClipFormat = {PA_SAMPLE_S16LE, TClipStream::Rate, 2};

// A replacement overwrites what the server holds from a little after where it reads:
// enough for the write to reach it before the server reads there, also on a busy machine
// (with 20 ms, one clip in a thousand lost its start).
constexpr qint64 SpliceAheadFrames = TClipStream::Rate / 25; // 40 ms

// How far past a clip's last frame the server must be heard before the clip counts as
// over: the time it reports is interpolated between its updates.
constexpr qint64 HeardMarginFrames = TClipStream::Rate / 50; // 20 ms

// Errors that mean there is no server or no output to play on: silence, not a refusal.
bool NoOutput(int error) {
    return error == PA_ERR_NOENTITY || error == PA_ERR_CONNECTIONREFUSED ||
           error == PA_ERR_CONNECTIONTERMINATED || error == PA_ERR_KILLED ||
           error == PA_ERR_INVALIDSERVER;
}

class TLock {
public:
    explicit TLock(pa_threaded_mainloop* loop) : FLoop(loop) { pa_threaded_mainloop_lock(FLoop); }
    ~TLock() { pa_threaded_mainloop_unlock(FLoop); }
    TLock(const TLock&) = delete;
    TLock& operator=(const TLock&) = delete;

private:
    pa_threaded_mainloop* FLoop;
};

} // namespace

TClipPlayer::TClipPlayer(TWaveList clips, std::function<void(const QString&)> report,
                         QObject* parent)
    : QObject(parent), FClips(std::move(clips)), FReport(std::move(report)) {
    FLoop = pa_threaded_mainloop_new();
    if (FLoop && pa_threaded_mainloop_start(FLoop) < 0) {
        pa_threaded_mainloop_free(FLoop);
        FLoop = nullptr;
    }
    if (!FLoop)
        return;
    // Connected now, so the first clip does not wait for it.
    TLock lock(FLoop);
    Connect();
}

TClipPlayer::~TClipPlayer() {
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
    pa_threaded_mainloop_stop(FLoop);
    pa_threaded_mainloop_free(FLoop);
}

void TClipPlayer::Play(int n) {
    if (n < 0 || n >= FClips.Count() || FClips.Item(n).isEmpty())
        return;
    TWaveClip clip;
    if (!ParseWave(FClips.Item(n), clip) || clip.Frames() == 0) {
        if (!FRefusalShown.exchange(true))
            Report(QStringLiteral("A call to an OS function failed"));
        return;
    }
    if (!FLoop)
        return;
    TLock lock(FLoop);
    // Asked on every call: a server that went away, or came only after the game, is
    // reached again from the next clip on.
    if (!FContext || !PA_CONTEXT_IS_GOOD(pa_context_get_state(FContext))) {
        CloseStream();
        Connect();
        if (!FContext)
            return;
    }
    if (FStream && !FDraining && !FSource.Finished() && !HeardWhole()) {
        Replace(clip);
        return;
    }
    // Only the silence after the last clip is left in the old stream: cutting it is inaudible,
    // and a new stream, unlike a splice, loses nothing when the server is slow to take it.
    CloseStream();
    FSource.Start(clip);
    FWaiting = true;
    if (pa_context_get_state(FContext) == PA_CONTEXT_READY)
        StartStream();
}

bool TClipPlayer::HeardWhole() {
    const qint64 silence = FSource.SilenceRead();
    pa_usec_t heard = 0;
    if (silence == 0 || pa_stream_get_time(FStream, &heard) != 0)
        return false;
    const qint64 end = FSource.Position() - silence;
    return qint64(heard * TClipStream::Rate / PA_USEC_PER_SEC) > end + HeardMarginFrames;
}

void TClipPlayer::Replace(const TWaveClip& clip) {
    // The server has the next stretch queued; rewritten from just after where it reads, the
    // fade starts there instead of after all of it. It reads ahead of the frame being heard
    // by what the output device still holds.
    pa_usec_t heard = 0;
    const pa_timing_info* timing = pa_stream_get_timing_info(FStream);
    if (timing && pa_stream_get_time(FStream, &heard) == 0) {
        const qint64 at =
            qint64((heard + timing->sink_usec) * TClipStream::Rate / PA_USEC_PER_SEC) +
            SpliceAheadFrames;
        const qint64 queued = FSource.Position() - at;
        if (queued > 0 && FSource.Rewind(at)) {
            FSource.Replace(clip);
            Write(size_t(queued) * TClipStream::FrameBytes, at * TClipStream::FrameBytes);
            return;
        }
    }
    FSource.Replace(clip);
}

void TClipPlayer::Stop() {
    if (!FLoop)
        return;
    TLock lock(FLoop);
    CloseStream();
    FSource.Clear();
    FWaiting = false;
}

void TClipPlayer::Connect() {
    if (FContext) {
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
    pa_context_set_state_callback(FContext, &TClipPlayer::ContextState, this);
    // Starting a sound server is the desktop's business, not a game's.
    if (pa_context_connect(FContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_set_state_callback(FContext, nullptr, nullptr);
        pa_context_unref(FContext);
        FContext = nullptr;
    }
}

void TClipPlayer::StartStream() {
    FWaiting = false;
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
    FStream = pa_stream_new_with_proplist(FContext, "clip", &ClipFormat, nullptr, props);
    pa_proplist_free(props);
    if (!FStream) {
        FSource.Clear();
        Refused(pa_context_errno(FContext));
        return;
    }
    pa_stream_set_state_callback(FStream, &TClipPlayer::StreamState, this);
    pa_stream_set_write_callback(FStream, &TClipPlayer::StreamWrite, this);
    pa_stream_set_underflow_callback(FStream, &TClipPlayer::StreamUnderflow, this);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(BufferUs, &ClipFormat));
    attr.prebuf = uint32_t(-1);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    // No device named: the server plays on its default output and follows it when it changes.
    // Timing kept up to date, so that a replacement knows which frame is being heard.
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                         PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(FStream, nullptr, &attr, flags, nullptr, nullptr) < 0) {
        const int error = pa_context_errno(FContext);
        CloseStream();
        FSource.Clear();
        Refused(error);
    }
}

void TClipPlayer::CloseStream() {
    FDraining = false;
    if (!FStream)
        return;
    pa_stream_set_state_callback(FStream, nullptr, nullptr);
    pa_stream_set_write_callback(FStream, nullptr, nullptr);
    pa_stream_set_underflow_callback(FStream, nullptr, nullptr);
    // Whatever the server still holds of it is dropped at once.
    pa_stream_disconnect(FStream);
    pa_stream_unref(FStream);
    FStream = nullptr;
}

void TClipPlayer::Refused(int error) {
    if (NoOutput(error))
        return;
    // A server that refuses one clip usually refuses the next ones too: one box is enough
    // until a clip plays again, or every card click would bring another.
    if (FRefusalShown.exchange(true))
        return;
    const QString text = QStringLiteral("System Error.  Code: %1.\r\n%2")
                             .arg(error)
                             .arg(QString::fromUtf8(pa_strerror(error)));
    // Called on the loop's thread too; the box belongs to the user interface's.
    QMetaObject::invokeMethod(
        this, [this, text] { Report(text); }, Qt::QueuedConnection);
}

void TClipPlayer::Report(const QString& text) {
    if (FReport)
        FReport(text);
}

void TClipPlayer::ContextState(pa_context* context, void* self) {
    auto* player = static_cast<TClipPlayer*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (player->FWaiting && !player->FStream)
            player->StartStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The server has gone (or never came), whatever the reason it gives: the game goes
        // on silently, as on a machine without sound.
        player->CloseStream();
        player->FSource.Clear();
        player->FWaiting = false;
        break;
    default:
        break;
    }
}

void TClipPlayer::StreamState(pa_stream* stream, void* self) {
    auto* player = static_cast<TClipPlayer*>(self);
    if (stream != player->FStream)
        return;
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        player->FRefusalShown = false;
        break;
    case PA_STREAM_FAILED: {
        const int error = pa_context_errno(player->FContext);
        const bool serverUp = pa_context_get_state(player->FContext) == PA_CONTEXT_READY;
        player->CloseStream();
        player->FSource.Clear();
        if (serverUp)
            player->Refused(error);
        break;
    }
    default:
        break;
    }
}

void TClipPlayer::StreamWrite(pa_stream* stream, size_t bytes, void* self) {
    auto* player = static_cast<TClipPlayer*>(self);
    if (stream == player->FStream)
        player->Write(bytes, -1);
}

void TClipPlayer::Write(size_t bytes, qint64 at) {
    while (bytes >= size_t(TClipStream::FrameBytes)) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(FStream, &data, &size) < 0 || !data)
            return;
        const qint64 got = FSource.read(static_cast<char*>(data), qint64(size));
        if (got <= 0) {
            pa_stream_cancel_write(FStream);
            break;
        }
        // The first piece of a replacement goes where the rewritten stretch begins, so the
        // fade follows the frame before it sample for sample.
        const bool seek = at >= 0;
        if (pa_stream_write(FStream, data, size_t(got), nullptr, seek ? at : 0,
                            seek ? PA_SEEK_ABSOLUTE : PA_SEEK_RELATIVE) < 0)
            return;
        at = -1;
        bytes -= size_t(got);
    }
    if (FSource.Finished() && !FDraining) {
        // Everything is with the server; once it has played, the stream goes.
        FDraining = true;
        if (pa_operation* o = pa_stream_drain(FStream, &TClipPlayer::StreamDrained, this))
            pa_operation_unref(o);
    }
}

void TClipPlayer::StreamDrained(pa_stream* stream, int success, void* self) {
    auto* player = static_cast<TClipPlayer*>(self);
    // A stream closed meanwhile has its operations cancelled, so this one is still current
    // unless a new clip took over.
    if (stream == player->FStream && player->FDraining && success)
        player->CloseStream();
}

void TClipPlayer::StreamUnderflow(pa_stream* stream, void* self) {
    auto* player = static_cast<TClipPlayer*>(self);
    // Running out after the last of the silence is how every clip ends.
    if (stream == player->FStream && !player->FSource.Finished())
        ++player->FUnderflows;
}
