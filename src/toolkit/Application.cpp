#include "Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <exception>

namespace Toolkit {
namespace {

QString& TitleText() {
    static QString title;
    return title;
}
bool TerminateRequested = false;
int Depth = 0;
std::function<void(const QString&)>& Reporter() {
    static std::function<void(const QString&)> reporter;
    return reporter;
}

// exit() rather than quit(): Qt 6's quit() first asks every window to close and gives
// up when one refuses, and the main window answers a close by asking to terminate.
void PostQuit() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

QString MessageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace

void SetTitle(const QString& title) {
    TitleText() = title;
    QCoreApplication::setApplicationName(title);
}

QString Title() {
    return TitleText();
}

void Terminate() {
    TerminateRequested = true;
    // A quit posted now would be taken by a nested loop; it is posted when the last one ends.
    if (Depth == 0)
        PostQuit();
    emit TerminationNotifier::Instance().Requested();
}

bool Terminated() {
    return TerminateRequested;
}

void ResetTermination() {
    TerminateRequested = false;
}

NestedLoop::NestedLoop() {
    ++Depth;
}

NestedLoop::~NestedLoop() {
    if (--Depth == 0 && TerminateRequested)
        PostQuit();
}

int NestingDepth() {
    return Depth;
}

TerminationNotifier& TerminationNotifier::Instance() {
    static TerminationNotifier notifier;
    return notifier;
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(MessageOf(error));
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowError(MessageOf(error));
        return true;
    }
}

QString ErrorText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowError(const QString& message) {
    const QString text = ErrorText(message);
    if (Reporter()) {
        Reporter()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    NestedLoop nested;
    box.exec();
}

void SetErrorReporter(std::function<void(const QString&)> reporter) {
    Reporter() = std::move(reporter);
}

} // namespace Toolkit
