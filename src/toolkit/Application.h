#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace Toolkit {

// Sets the program's title: the caption of every error report.
void SetTitle(const QString& title);
QString Title();

// Asks the program to end. Nested loops finish their work; the request takes
// effect once control is back in the main event loop.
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

// The text the error report shows: a full stop is added when the message's
// last character sorts after '.'.
QString ErrorText(const QString& message);
// The general error report: an error box captioned with the title.
void ShowError(const QString& message);
// Replaces the error box (tests record reports instead); an empty function restores it.
void SetErrorReporter(std::function<void(const QString&)> reporter);

} // namespace Toolkit
