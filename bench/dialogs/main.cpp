// bench_dialogs [--runs N]
// On a private Xvfb, each dialog in a fresh game of its own (N times each, default 7),
// started as the game starts and left a second to settle: the milliseconds from asking
// for the dialog to its being made, and to its first paint being done; then the same
// for its second opening, when it exists. Minimum and median of each; a frame is 16.7 ms.
#include "ProcessStatus.h"
#include "toolkit/Fonts.h"
#include "windows/Form10.h"
#include "windows/Form11.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form9.h"
#include "windows/Windows.h"
#include "x11/X11Fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

struct TEntry {
    const char* Name;
    TDialog Which;
    QWidget* (*Dialog)();
};
const TEntry Entries[] = {
    {"pause", TDialog::Pause, []() -> QWidget* { return Form2; }},
    {"high scores", TDialog::HighScores, []() -> QWidget* { return Form3; }},
    {"name of a high score", TDialog::EnterName, []() -> QWidget* { return Form4; }},
    {"unicorn bonus", TDialog::Bonus, []() -> QWidget* { return Form5; }},
    {"play again", TDialog::PlayAgain, []() -> QWidget* { return Form6; }},
    {"about", TDialog::About, []() -> QWidget* { return Form7; }},
    {"new game question", TDialog::NewGame, []() -> QWidget* { return Form9; }},
    {"settings", TDialog::Settings, []() -> QWidget* { return Form10; }},
    {"winner of two", TDialog::Winner, []() -> QWidget* { return Form11; }},
};

// Milliseconds until the widget's next paint has been done.
class TPainted : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            // Queued: it runs once the paint is over.
            QTimer::singleShot(0, &FLoop, &QEventLoop::quit);
        return false;
    }
    void Wait(QWidget* widget) {
        widget->installEventFilter(this);
        QTimer::singleShot(5000, &FLoop, &QEventLoop::quit);
        FLoop.exec();
        widget->removeEventFilter(this);
    }

private:
    QEventLoop FLoop;
};

double Ms(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

// One dialog in this process: "<made> <painted> <made again> <painted again>".
int Child(int argc, char** argv, int which) {
    QApplication app(argc, argv);
    // As the game's helper thread has done by the time anyone clicks.
    Toolkit::PrepareFonts({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")});
    const auto form = StartWindows();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return 1;
    QTest::qWait(1000);
    const TEntry& entry = Entries[which];
    TPainted painted;
    double figures[4];
    for (int round = 0; round < 2; ++round) {
        QElapsedTimer clock;
        clock.start();
        form->EnsureDialog(entry.Which);
        figures[2 * round] = Ms(clock);
        QWidget* dialog = entry.Dialog();
        dialog->show();
        painted.Wait(dialog);
        figures[2 * round + 1] = Ms(clock);
        dialog->hide();
        QTest::qWait(200);
    }
    std::printf("%.3f %.3f %.3f %.3f\n", figures[0], figures[1], figures[2], figures[3]);
    return 0;
}

double Median(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? -1 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && QByteArray(argv[1]) == "--dialog")
        return Child(argc, argv, std::clamp(atoi(argv[2]), 0, int(std::size(Entries)) - 1));
    int runs = 7;
    if (argc > 2 && QByteArray(argv[1]) == "--runs")
        runs = std::max(1, atoi(argv[2]));
    return RunOnXServer(argc, argv, [runs](int, char**) {
        std::printf("%-22s %17s %17s %17s\n", "ms, min / median", "made", "first painted",
                    "next painted");
        for (int which = 0; which < int(std::size(Entries)); ++which) {
            QList<double> made, painted, again;
            for (int run = 0; run < runs; ++run) {
                QTemporaryDir config, runtime;
                QProcess p;
                QProcessEnvironment e = SessionEnvironment(config.path(), runtime.path());
                e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
                p.setProcessEnvironment(e);
                p.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--dialog"), QString::number(which)});
                if (!p.waitForFinished(30000))
                    continue;
                const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
                if (f.size() != 4)
                    continue;
                made.append(f[0].toDouble());
                painted.append(f[1].toDouble());
                again.append(f[3].toDouble());
            }
            const auto pair = [](const QList<double>& v) {
                return v.isEmpty() ? QStringLiteral("-")
                                   : QStringLiteral("%1 / %2")
                                         .arg(*std::min_element(v.begin(), v.end()), 0, 'f', 2)
                                         .arg(Median(v), 0, 'f', 2);
            };
            std::printf("%-22s %17s %17s %17s\n", Entries[which].Name, qPrintable(pair(made)),
                        qPrintable(pair(painted)), qPrintable(pair(again)));
            std::fflush(stdout);
        }
        return 0;
    });
}
