#pragma once

#include "x11/X11Fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a program printed and how it ended.
struct TRun {
    bool Finished = false; // within the time allowed, by itself
    int Status = -1;
    QByteArray Out, Err;
};
// Runs a program to its end (killed after timeoutMs).
TRun RunProgram(const QString& program, const QStringList& arguments, int timeoutMs = 60000);

// The build's install rules run into folder (as the prefix).
bool InstallInto(const QString& folder, QString* error);

// Starts a game executable on the test's display with its stderr kept in errFile.
bool StartKeepingErrors(TGameProcess& game, const QString& executable, const QString& errFile,
                        const QStringList& environment = {});
