#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <functional>

namespace Toolkit {

// Sets the program's title: the caption of every error report.
void SetTitle(const QString& title);
QString Title();

// Asks the program to end with exit status 0. Nested loops finish their work; the
// request takes effect once control is back in the main event loop, without asking
// the windows to close (a window that refuses to close cannot keep the program alive).
void Terminate();
// Whether the program has been asked to end.
bool Terminated();
// Forgets an earlier request (for tests that run many games in one process).
void ResetTermination();

// Counts a nested event loop (a wait or a modal dialog) for as long as it lives.
class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
};
// How many nested loops are running now.
int NestingDepth();

// The object that announces a termination request to running modal loops.
class TerminationNotifier : public QObject {
    Q_OBJECT
public:
    static TerminationNotifier& Instance();
signals:
    void Requested();
};

// Runs an event handler of the program. An error it raises ends the handler there and
// is shown by the general error report; the program goes on. Every place where the
// toolkit hands a user's action to the program goes through here, so program code
// needs no try of its own.
void RunHandler(const std::function<void()>& handler);

// The application object. An error that escapes a handler anyway is reported rather
// than left to abort the program (Qt's own frames between are not unwound cleanly,
// so RunHandler is the place that matters).
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // SIGTERM, SIGHUP and SIGINT ask the program to end, as the close command does.
    void EndOnSignals();
};

// The text the error report shows: a full stop is added when the message's
// last character sorts after '.'.
QString ErrorText(const QString& message);
// The general error report: an error box captioned with the title.
void ShowError(const QString& message);
// Replaces the error box (tests record reports instead); an empty function restores it.
void SetErrorReporter(std::function<void(const QString&)> reporter);

} // namespace Toolkit
