/*
 * Runs outside programs to their end and hands back status and both output streams. The install
 * helper is one such run judged by its status, while the game starter leaves the game running.
 */
#include "InstallFixture.h"

#include <QProcess>

TRun RunProgram(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess p;
    p.start(program, arguments);
    TRun run;
    // A program that cannot be started gives the defaults: not finished, Status -1, no output.
    if (!p.waitForStarted(10000))
        return run;
    run.Finished = p.waitForFinished(timeoutMs);
    if (!run.Finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    // A killed program did not exit normally, so it also reports -1, with whatever it printed
    // until then.
    run.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.Out = p.readAllStandardOutput();
    run.Err = p.readAllStandardError();
    return run;
}

bool InstallInto(const QString& folder, QString* error) {
    const TRun run = RunProgram(QStringLiteral(TUMBALO_CMAKE),
                                {QStringLiteral("--install"), QStringLiteral(TUMBALO_BINARY_DIR),
                                 QStringLiteral("--prefix"), folder});
    if (run.Finished && run.Status == 0)
        return true;
    *error = QString::fromLocal8Bit(run.Out + run.Err);
    return false;
}

bool StartKeepingErrors(TGameProcess& game, const QString& executable, const QString& errFile,
                        const QStringList& environment) {
    // exec keeps the shell's process id, which is how the fixture finds the window.
    return game.Start(
        environment, QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" 2>\"$1\""), executable, errFile});
}
