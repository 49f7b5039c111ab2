#include "PulseFixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <csignal>

TPulseServer::~TPulseServer() {
    Stop();
}

bool TPulseServer::Installed() {
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty();
}

QString TPulseServer::Address() const {
    return QStringLiteral("unix:") + FDir.filePath(QStringLiteral("native"));
}

QProcessEnvironment TPulseServer::ClientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), Address());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), FDir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FDir.path());
    env.insert(QStringLiteral("HOME"), FDir.path());
    return env;
}

bool TPulseServer::Start(QString* error) {
    if (!FDir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QProcess daemon;
    daemon.setProcessEnvironment(ClientEnvironment());
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    // -D returns once the daemon is ready to take clients.
    daemon.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                  QStringLiteral("--log-level=error"),
                  QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
                      FDir.filePath(QStringLiteral("native")),
                  QStringLiteral("--load=module-null-sink sink_name=nullsink format=s16le "
                                 "rate=44100 channels=2")});
    if (!daemon.waitForFinished(20000) || daemon.exitCode() != 0) {
        *error = QStringLiteral("pulseaudio did not start: ") + daemon.readAll();
        return false;
    }
    QFile pid(FDir.filePath(QStringLiteral("pid")));
    if (pid.open(QIODevice::ReadOnly))
        FPid = pid.readAll().trimmed().toLongLong();
    QProcess pactl;
    pactl.setProcessEnvironment(ClientEnvironment());
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("set-default-sink"), QStringLiteral("nullsink")});
    if (!pactl.waitForFinished(20000) || pactl.exitCode() != 0) {
        *error = QStringLiteral("pactl failed: ") + pactl.readAllStandardError();
        return false;
    }
    return FPid > 0;
}

void TPulseServer::Stop() {
    if (FPid <= 0)
        return;
    ::kill(pid_t(FPid), SIGTERM);
    // The daemon is not our child, so its end is seen by polling for the pid.
    const QDeadlineTimer deadline(10000);
    while (::kill(pid_t(FPid), 0) == 0 && !deadline.hasExpired())
        QThread::msleep(10);
    FPid = 0;
}

TRecorder::~TRecorder() {
    Stop();
}

bool TRecorder::Start(QString* error) {
    FProcess.setProcessEnvironment(FServer.ClientEnvironment());
    // Through a pipe: parec stopped while writing to a file loses what it held.
    FProcess.start(QStringLiteral("parec"),
                   {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--format=s16le"),
                    QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                    QStringLiteral("--latency-msec=10"), QStringLiteral("--raw")});
    if (!FProcess.waitForStarted(10000)) {
        *error = QStringLiteral("parec did not start");
        return false;
    }
    return true;
}

void TRecorder::Stop() {
    if (FProcess.state() == QProcess::NotRunning)
        return;
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000))
        FProcess.kill();
    FProcess.waitForFinished(5000);
}

qint64 TRecorder::Frames() {
    FBytes += FProcess.readAllStandardOutput();
    return FBytes.size() / 4;
}

int TRecorder::Sample(qint64 i, int c) const {
    return qFromLittleEndian<qint16>(FBytes.constData() + 4 * i + 2 * c);
}
