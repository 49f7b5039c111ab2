#include "Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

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

namespace {

int SignalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: the signal's number goes down the pipe, and the
// event loop takes it from there.
void OnSignal(int number) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    EndOnSignals();
}

void TApplication::EndOnSignals() {
    if (SignalPipe[0] >= 0 || ::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        unsigned char bytes[16];
        while (::read(SignalPipe[0], bytes, sizeof bytes) > 0) {
        }
        // As the close command does: the program ends once the work in hand is done.
        Terminate();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(number, &action, nullptr);
}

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
