#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

// A private PulseAudio server with one null sink, in a folder of its own, so that test
// runs in parallel never meet. Stopped (by its own pid) when the object goes.
class TPulseServer {
public:
    TPulseServer() = default;
    ~TPulseServer();
    TPulseServer(const TPulseServer&) = delete;
    TPulseServer& operator=(const TPulseServer&) = delete;

    // Whether the server and the recorder are installed at all.
    static bool Installed();
    enum TOutputs { NullSink, NoOutputs };
    // Starts the server (again, on the same socket, after Stop) and makes the null sink
    // the default; false with a reason. With NoOutputs it has no output at all.
    bool Start(QString* error, TOutputs outputs = NullSink);
    // Ends the server with signal and waits until it has gone.
    void Stop(int signal = SIGTERM);
    // Runs pactl against this server; its standard output, or a null array when it failed.
    QByteArray Pactl(const QStringList& args) const;
    // The streams playing on the server now, or -1 when it cannot be asked.
    int SinkInputs() const;
    // The value for PULSE_SERVER that reaches this server.
    QString Address() const;
    // Environment for a client of this server: PULSE_SERVER and private runtime folders.
    QProcessEnvironment ClientEnvironment() const;

private:
    QTemporaryDir FDir;
    qint64 FPid = 0;
};

// Stretches of sound in a recording: first and last sounding frame, loudest sample.
struct TSegment {
    qint64 Start = 0, End = 0;
    int Peak = 0;
};

// Records a sink's monitor with parec, through a pipe, as 44.1 kHz stereo 16-bit.
class TRecorder {
public:
    static constexpr int Rate = 44100;
    explicit TRecorder(const TPulseServer& server,
                       QString source = QStringLiteral("nullsink.monitor"))
        : FServer(server), FSource(std::move(source)) {}
    ~TRecorder();

    bool Start(QString* error);
    void Stop();
    // Frames received so far (the event loop must run for more to come).
    qint64 Frames();
    // Forgets the recording before frame before: a long run keeps only what it still reads.
    // Frame numbers stay as they were.
    void Discard(qint64 before);
    // Sample c (0 left, 1 right) of frame i.
    int Sample(qint64 i, int c) const;
    // The recording from the first frame kept on.
    const QByteArray& Bytes() const { return FBytes; }
    // Stretches of sound from frame from on, apart where at least gap frames are silent.
    QList<TSegment> Segments(qint64 from, qint64 gap = Rate * 3 / 10);
    // The first frame at or after from where pcm was recorded unchanged, or -1.
    qint64 Find(const QByteArray& pcm, qint64 from);
    // Where the longest unchanged start of pcm lies after from, and how many frames of it
    // were recorded unchanged there: tells a clip cut short from one never heard.
    std::pair<qint64, qint64> LongestStart(const QByteArray& pcm, qint64 from);

private:
    const TPulseServer& FServer;
    QString FSource;
    QProcess FProcess;
    QByteArray FBytes;
    qint64 FDropped = 0; // frames forgotten by Discard
};

// Runs the event loop until done() or ms have passed; whether done() came true.
bool WaitUntil(const std::function<bool()>& done, int ms = 15000);
