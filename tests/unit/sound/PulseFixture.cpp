/*
 * Runs a PulseAudio daemon in a folder of its own and records from it, so that a test can find
 * clips in what was played. The server is started first; the recorder then runs parec with the
 * server's client environment and collects 16-bit stereo, four bytes to a frame. Frame numbers
 * count from the start of the recording: FBytes holds the frames still kept and FDropped counts
 * those thrown away before them. Frames() moves new data from the pipe into FBytes, and the
 * searches call it first, while reading single samples and discarding work on what is already
 * there.
 */
#include "PulseFixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QtEndian>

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

// The runtime folders and HOME all point into the temporary folder, which keeps the daemon and its
// clients away from a PulseAudio session the user already runs.
QProcessEnvironment TPulseServer::ClientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), Address());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), FDir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FDir.path());
    env.insert(QStringLiteral("HOME"), FDir.path());
    return env;
}

bool TPulseServer::Start(QString* error, TOutputs outputs) {
    const bool sink = outputs == NullSink;
    if (!FDir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    QProcess daemon;
    daemon.setProcessEnvironment(ClientEnvironment());
    // Merged so that readAll() below also puts what the daemon wrote to stderr into the error
    // text.
    daemon.setProcessChannelMode(QProcess::MergedChannels);
    // -D returns once the daemon is ready to take clients.
    QStringList args = {
        QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
        QStringLiteral("--log-level=error"),
        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") +
            FDir.filePath(QStringLiteral("native"))};
    if (sink)
        args << QStringLiteral("--load=module-null-sink sink_name=nullsink format=s16le "
                               "rate=44100 channels=2");
    daemon.start(QStringLiteral("pulseaudio"), args);
    if (!daemon.waitForFinished(20000) || daemon.exitCode() != 0) {
        *error = QStringLiteral("pulseaudio did not start: ") + daemon.readAll();
        return false;
    }
    // With -D the process started here ends and the daemon lives on under another pid, which it
    // writes to its runtime folder, FDir.
    QFile pid(FDir.filePath(QStringLiteral("pid")));
    if (pid.open(QIODevice::ReadOnly))
        FPid = pid.readAll().trimmed().toLongLong();
    // FPid is already set here, so after a failure Stop() still ends the daemon.
    if (sink && Pactl({QStringLiteral("set-default-sink"), QStringLiteral("nullsink")}).isNull()) {
        *error = QStringLiteral("pactl set-default-sink failed");
        return false;
    }
    return FPid > 0;
}

// Null means that pactl failed; success without output is empty but not null, and callers tell the
// two apart with isNull().
QByteArray TPulseServer::Pactl(const QStringList& args) const {
    QProcess pactl;
    pactl.setProcessEnvironment(ClientEnvironment());
    pactl.start(QStringLiteral("pactl"), args);
    if (!pactl.waitForFinished(20000) || pactl.exitStatus() != QProcess::NormalExit ||
        pactl.exitCode() != 0)
        return QByteArray();
    const QByteArray out = pactl.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

int TPulseServer::SinkInputs() const {
    const QByteArray out =
        Pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    // The short list has one line per stream, so two streams give two newlines; -1 means the list
    // could not be had.
    return out.isNull() ? -1 : int(out.count('\n'));
}

void TPulseServer::Stop(int signal) {
    if (FPid <= 0)
        return;
    ::kill(pid_t(FPid), signal);
    // The daemon is not our child, so its end is seen by polling for the pid.
    const QDeadlineTimer deadline(10000);
    // Signal 0 delivers nothing and only tests whether the pid exists.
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
                   {QStringLiteral("--device=") + FSource, QStringLiteral("--format=s16le"),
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
    // A frame still incomplete at the end is not counted: with 100 dropped and 10 bytes held, the
    // result is 102.
    return FDropped + FBytes.size() / 4;
}

// Frame i must still be held and already fetched, as nothing is checked here. With FDropped 100,
// frame 103 and channel 1 are read at byte 14.
int TRecorder::Sample(qint64 i, int c) const {
    return qFromLittleEndian<qint16>(FBytes.constData() + 4 * (i - FDropped) + 2 * c);
}

void TRecorder::Discard(qint64 before) {
    // Clamped to what is held: with 100 dropped and 30 held, discarding before 150 removes 30, and
    // discarding before 90 removes none.
    const qint64 frames = qBound<qint64>(0, before - FDropped, FBytes.size() / 4);
    FBytes.remove(0, frames * 4);
    FDropped += frames;
}

// A segment runs from its first to its last frame that is not zero in both channels. The start
// must not lie before the discarded frames.
QList<TSegment> TRecorder::Segments(qint64 from, qint64 gap) {
    QList<TSegment> segments;
    const qint64 end = Frames();
    for (qint64 i = from; i < end; ++i) {
        const int level = qMax(std::abs(Sample(i, 0)), std::abs(Sample(i, 1)));
        if (level == 0)
            continue;
        // With a gap of 4, sound at frames 10 and 15 makes two segments; with a gap of 5 it stays
        // one.
        if (segments.isEmpty() || i - segments.last().End > gap)
            segments.append({i, i, 0});
        segments.last().End = i;
        segments.last().Peak = qMax(segments.last().Peak, level);
    }
    return segments;
}

qint64 TRecorder::Find(const QByteArray& pcm, qint64 from) {
    Frames();
    const qint64 frames = pcm.size() / 4;
    if (frames == 0)
        return -1;
    // Searched for by a short stretch around its loudest frame: a clip's quiet start would
    // match the silence of the recording almost everywhere and make the search crawl.
    qint64 loud = 0;
    int peak = -1;
    for (qint64 i = 0; i < frames; ++i) {
        const int level = qMax(std::abs(qFromLittleEndian<qint16>(pcm.constData() + 4 * i)),
                               std::abs(qFromLittleEndian<qint16>(pcm.constData() + 4 * i + 2)));
        if (level > peak) {
            peak = level;
            loud = i;
        }
    }
    // The stretch is moved back where it would pass the clip's end: loudest frame 990 of 1000
    // gives a start of 968. A clip under 32 frames is used whole.
    const qint64 a = qMax<qint64>(0, qMin(loud, frames - 32));
    const QByteArrayView anchor = QByteArrayView(pcm).sliced(a * 4, qMin<qint64>(32, frames) * 4);
    // From here on positions count from the start of FBytes; FDropped is added again on return.
    from = qMax(from, FDropped) - FDropped;
    for (qint64 pos = FBytes.indexOf(anchor, (from + a) * 4); pos >= 0;
         pos = FBytes.indexOf(anchor, pos + 1)) {
        // A byte match can begin in the middle of a frame, which is no real match.
        if (pos % 4)
            continue;
        const qint64 at = pos / 4 - a;
        // Any later match would run past the end too, so the search stops; a caller may try again
        // once more is recorded.
        if ((at + frames) * 4 > FBytes.size())
            return -1; // not all of it has been recorded yet
        if (QByteArrayView(FBytes).sliced(at * 4, pcm.size()) == QByteArrayView(pcm))
            return FDropped + at;
    }
    return -1;
}

bool WaitUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // qWait keeps the event loop running, so what is waited for can go on meanwhile.
        QTest::qWait(20);
    }
    return true;
}

// Returns where the clip starts and how many of its frames follow unbroken, or -1 and 0 if its
// head is not found.
std::pair<qint64, qint64> TRecorder::LongestStart(const QByteArray& pcm, qint64 from) {
    // The clip's first 10 ms place it; then it is followed frame by frame.
    const qint64 head = qMin<qint64>(pcm.size(), Rate / 100 * 4);
    const qint64 found = Find(pcm.first(head), from);
    if (found < 0)
        return {-1, 0};
    const qint64 at = found - FDropped;
    qint64 same = 0;
    // Both lengths are tested before slicing, so the count ends at the first differing frame or
    // where the recording or the clip ends.
    while ((at + same + 1) * 4 <= FBytes.size() && (same + 1) * 4 <= pcm.size() &&
           QByteArrayView(FBytes).sliced((at + same) * 4, 4) ==
               QByteArrayView(pcm).sliced(same * 4, 4))
        ++same;
    return {found, same};
}
