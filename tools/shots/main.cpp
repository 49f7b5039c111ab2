// tumbalo-shots OUTDIR   writes main.png, board-12.png, board-24.png and
//                        board-48.png, and one PNG per dialog, as the
//                        screen shows them over the main window
// tumbalo-shots --serve  shows the main window, then for each line read on
//                        standard input: "Form2" (or 3 to 7, 9, 10) shows that
//                        dialog modally and answers "Form2 <result> <x> <y>";
//                        "Tag <n>" sets Form5's bonus; "Score <text>" sets
//                        Form6's figure
#include "toolkit/Application.h"
#include "toolkit/Translations.h"
#include "windows/Form1.h"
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

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

// A plain desktop behind the game, so the shapes show against something calm.
class TBackdrop : public QWidget {
public:
    TBackdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(120, 170, 210));
        sky.setColorAt(1, QColor(60, 110, 160));
        p.fillRect(rect(), sky);
    }
};

void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QImage ScreenAround(const QRect& r, int margin) {
    const QRect area = r.adjusted(-margin, -margin, margin, margin)
                           .intersected(QGuiApplication::primaryScreen()->geometry());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

std::map<QString, Toolkit::TDialogFrame*> Dialogs() {
    return {{QStringLiteral("Form2"), Form2},  {QStringLiteral("Form3"), Form3},
            {QStringLiteral("Form4"), Form4},  {QStringLiteral("Form5"), Form5},
            {QStringLiteral("Form6"), Form6},  {QStringLiteral("Form7"), Form7},
            {QStringLiteral("Form9"), Form9},  {QStringLiteral("Form10"), Form10},
            {QStringLiteral("Form11"), Form11}};
}

int Screenshots(const QString& out) {
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out));
        return 1;
    }
    TBackdrop backdrop;
    backdrop.show();
    Wait(300);
    Form1->show();
    // A countdown that ticked between two pictures would show a board as if played on.
    Form1->Game->Timer1Off();
    // Two creatures turned up, their words in the language shown.
    for (const int n : {10, 21}) {
        Form1->Game->Cards[size_t(n)].FaceUp = true;
        emit Form1->Game->CardTurned(n);
    }
    Wait(1200);
    bool ok = ScreenAround(Form1->frameGeometry(), 24).save(out + QStringLiteral("/main.png"));
    // The boards a grown-up can choose, the whole one last as the game starts on it.
    for (const int cards : {12, 24, 48}) {
        Form1->Game->SetShape(BoardShapeOf(cards));
        Wait(300);
        ok = ScreenAround(Form1->frameGeometry(), 24)
                 .save(out + QStringLiteral("/board-%1.png").arg(cards)) &&
             ok;
    }
    // Two players, then a child against the owl while it plays: the score board.
    Form1->Names = {QStringLiteral("Mia"), QStringLiteral("Dad")};
    const auto pairOf = [](int n) {
        for (int m = 1; m <= Form1->Game->Shape.Count(); ++m)
            if (m != n && Form1->Game->Cards[size_t(m)].Tag == Form1->Game->Cards[size_t(n)].Tag)
                return m;
        return n;
    };
    // A unicorn found by chance is not waited for.
    QTimer unicorn;
    QObject::connect(&unicorn, &QTimer::timeout, [] {
        if (Form5->isVisible())
            Form5->SetModalResult(Toolkit::mrOk);
    });
    unicorn.start(100);
    Form1->Game->SetNextPlayers(TPlayers::Two);
    Form1->Game->NewRound();
    Form1->Game->Click(5);
    Form1->Game->Click(pairOf(5) == 6 ? 7 : 6); // Mia misses
    Form1->Game->Click(9);
    Form1->Game->Click(pairOf(9)); // Dad's pair
    Wait(300);
    ok = ScreenAround(Form1->frameGeometry(), 24).save(out + QStringLiteral("/players-two.png")) &&
         ok;
    Form1->Game->SetNextPlayers(TPlayers::Computer);
    Form1->Game->NewRound();
    // In the middle of the owl's turn, one card up.
    QTimer::singleShot(2600, [&ok, &out] {
        ok = ScreenAround(Form1->frameGeometry(), 24)
                 .save(out + QStringLiteral("/players-owl.png")) &&
             ok;
    });
    Form1->Game->Click(5);
    Form1->Game->Click(pairOf(5) == 6 ? 7 : 6); // Mia misses, the owl plays
    Form1->Game->SetNextPlayers(TPlayers::One);
    Form1->Game->NewRound();
    unicorn.stop();
    Form11->ShowResult({QStringLiteral("Mia"), QStringLiteral("Owl")}, {124, 96});

    Form5->Tag = 125;
    Form6->RxLabel1->SetCaption(QStringLiteral("250"));
    const THighScoreList& table = *Form1->HighScoreList;
    for (int row = 1; row <= TForm3::Rows; ++row) {
        Form3->Names[row - 1]->SetCaption(table.Entry(row).Nev);
        Form3->Scores[row - 1]->SetCaption(QString::number(table.Entry(row).Pont));
    }
    Form4->RxLabel1->SetCaption(QStringLiteral("250"));
    Form4->Edit1->setText(QStringLiteral("Anonymous"));
    Form10->Fill(Form1->Settings, Form1->Names);
    for (const auto& [name, dialog] : Dialogs()) {
        QTimer::singleShot(800, dialog, [&ok, &out, name = name, dialog = dialog] {
            ok = ScreenAround(dialog->frameGeometry(), 24)
                     .save(out + QStringLiteral("/%1.png").arg(name.toLower())) &&
                 ok;
            dialog->SetModalResult(Toolkit::mrOk);
        });
        dialog->ShowModal();
    }
    return ok ? 0 : 1;
}

int Serve() {
    Form1->show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false);
            Toolkit::Terminate();
            return;
        }
        pending.append(buffer, got);
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QStringList words =
                QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            pending.remove(0, end + 1);
            if (words.size() == 2 && words[0] == QLatin1String("Tag")) {
                Form5->Tag = words[1].toInt();
            } else if (words.size() == 2 && words[0] == QLatin1String("Score")) {
                Form6->RxLabel1->SetCaption(words[1]);
            } else if (words.size() == 1 && Dialogs().count(words[0])) {
                Toolkit::TDialogFrame* dialog = Dialogs().at(words[0]);
                input.setEnabled(false);
                const int result = dialog->ShowModal();
                const QPoint at = dialog->pos();
                std::printf("%s %d %d %d\n", qPrintable(words[0]), result, at.x(), at.y());
                std::fflush(stdout);
                input.setEnabled(true);
            }
        }
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Toolkit::SetTitle(QStringLiteral("Tumbalo"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tumbalo-shots OUTDIR | --serve\n");
        return 2;
    }
    // The windows as the game makes them, in the desktop's language.
    Toolkit::LoadTranslations(QStringLiteral("tumbalo"));
    const auto form1 = CreateWindows();
    return args[1] == QLatin1String("--serve") ? Serve() : Screenshots(args[1]);
}
