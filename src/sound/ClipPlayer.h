#pragma once

#include "ClipStream.h"
#include "media/SoundOutput.h"
#include "media/WaveList.h"

#include <QObject>
#include <atomic>
#include <functional>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// Plays the clips of a list on the sound server's default output, one at a time, from
// memory. Each clip gets a stream of its own, closed once its tail has played, so an idle
// game holds no output. The server may come and go: while it is away the player is
// silent, and the next clip after it is back connects afresh.
class TClipPlayer : public QObject, public ISoundOutput {
    Q_OBJECT
public:
    // A clip the system refuses is shown through report, on this object's thread.
    TClipPlayer(TWaveList clips, std::function<void(const QString&)> report,
                QObject* parent = nullptr);
    // Stops playback first, so nothing reads the clips after they are gone.
    ~TClipPlayer() override;

    // Starts clip n and returns at once. A clip still sounding is faded out and replaced.
    // Silent for an empty clip or when there is no sound server or output; a clip the
    // system refuses is reported.
    void Play(int n) override;
    // Ends whatever is sounding.
    void Stop() override;
    // How often the server ran out of a clip while more of it was still to come: a machine
    // too busy to feed it, heard as a gap.
    int Underflows() const { return FUnderflows.load(); }

private:
    // All of these run with the loop locked, from Play or from the loop's own thread.
    void Connect();
    void StartStream();
    void CloseStream();
    void Replace(const TWaveClip& clip);
    // Whether all of the last clip has been heard and only its silence is left.
    bool HeardWhole();
    // Hands the server up to bytes of FSource; with at >= 0 the first of them go to that
    // byte of the stream, over what was written there before.
    void Write(size_t bytes, qint64 at);
    void Refused(int error);
    static void ContextState(pa_context* context, void* self);
    static void StreamState(pa_stream* stream, void* self);
    static void StreamWrite(pa_stream* stream, size_t bytes, void* self);
    static void StreamDrained(pa_stream* stream, int success, void* self);
    static void StreamUnderflow(pa_stream* stream, void* self);

    void Report(const QString& text);

    TWaveList FClips; // shares the list's bytes, which stay put while they play
    std::function<void(const QString&)> FReport;
    pa_threaded_mainloop* FLoop = nullptr;
    pa_context* FContext = nullptr;
    pa_stream* FStream = nullptr; // the clip's stream, null when the output is free
    TClipStream FSource;          // what FStream plays; read on the loop's thread
    bool FWaiting = false;        // FSource waits for the connection to the server
    bool FDraining = false;       // all of FSource is with the server
    std::atomic<int> FUnderflows{0};
    std::atomic<bool> FRefusalShown = false; // until a clip plays again
};
