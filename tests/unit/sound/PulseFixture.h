#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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
    // Starts the server and makes the null sink the default; false with a reason.
    bool Start(QString* error);
    // Ends the server and waits until it has gone.
    void Stop();
    // The value for PULSE_SERVER that reaches this server.
    QString Address() const;
    // Environment for a client of this server: PULSE_SERVER and private runtime folders.
    QProcessEnvironment ClientEnvironment() const;

private:
    QTemporaryDir FDir;
    qint64 FPid = 0;
};

// Records the null sink's monitor with parec, through a pipe, as 44.1 kHz stereo 16-bit.
class TRecorder {
public:
    static constexpr int Rate = 44100;
    explicit TRecorder(const TPulseServer& server) : FServer(server) {}
    ~TRecorder();

    bool Start(QString* error);
    void Stop();
    // Frames received so far (the event loop must run for more to come).
    qint64 Frames();
    // Sample c (0 left, 1 right) of frame i.
    int Sample(qint64 i, int c) const;
    const QByteArray& Bytes() const { return FBytes; }

private:
    const TPulseServer& FServer;
    QProcess FProcess;
    QByteArray FBytes;
};
