// The message dialogs as real windows over the real main window, shown one by
// one by the review tool's dialog server and driven with xdotool.
#include "X11Fixture.h"

#include "toolkit/KeyColour.h"

#include <QFile>
#include <QTest>

namespace {

const QString Server = QStringLiteral(TUMBALO_BINARY_DIR "/tools/shots/tumbalo-shots");

struct TAnswer {
    QString Dialog;
    int Result = -1;
    QPoint At;
};

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
    TGameProcess Game;

    // Asks for a dialog and gives its window once it is on the screen.
    QString Show(const QString& dialog) {
        Game.Process().write(dialog.toUtf8() + '\n');
        const QString pid = QString::number(Game.Process().processId());
        const QString title = dialog == QLatin1String("Form2") ? QStringLiteral("Tumbalo") : dialog;
        for (int i = 0; i < 100; ++i) {
            const QStringList ids = Xdotool({"search", "--onlyvisible", "--pid", pid, "--name",
                                             QStringLiteral("^%1$").arg(title)})
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& id : ids) {
                if (id != Game.Window()) {
                    Settle(300); // first paint and activation
                    return id;
                }
            }
            Settle(50);
        }
        return {};
    }

    // The next result the server reports.
    TAnswer Answer() {
        QProcess& p = Game.Process();
        for (int i = 0; i < 100 && !p.canReadLine(); ++i)
            p.waitForReadyRead(50);
        const QStringList words =
            QString::fromUtf8(p.readLine()).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 4)
            return {};
        return {words[0], words[1].toInt(), QPoint(words[2].toInt(), words[3].toInt())};
    }

    static void Press(const QPoint& at, const QPoint& by = {}) {
        Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        Settle(50);
        Xdotool({"mousedown", "1"});
        Settle(50);
        for (int step = 1; step <= 4 && !by.isNull(); ++step) {
            const QPoint to = at + by * step / 4;
            Xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
            Settle(30);
        }
        Xdotool({"mouseup", "1"});
        Settle(100);
    }

    static void Key(const QString& key) {
        Xdotool({"key", key});
        Settle(100);
    }

private slots:
    void initTestCase() { QVERIFY(Game.Start({}, Server, {"--serve"})); }
    void cleanupTestCase() { Game.Stop(); }

    // Form9 first opens centred over the main window; dragged, it opens where
    // it was left; Enter presses tab position 0, then the button last pressed.
    void NewGameConfirmation() {
        const QRect main = Game.Geometry();
        QString id = Show("Form9");
        QVERIFY(!id.isEmpty());
        QRect r = WindowGeometry(id);
        QCOMPARE(r, QRect(main.left() + 230, main.top() + 192, 300, 180));

        // A dialog of the main window, which is what keeps it off the taskbar.
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {"-id", id, "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE"});
        QVERIFY(xprop.waitForFinished(5000));
        const QString props = QString::fromLatin1(xprop.readAllStandardOutput());
        QVERIFY2(props.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")), qPrintable(props));
        const QString owner = props.section(QLatin1Char('#'), 1).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(owner.trimmed().toULongLong(nullptr, 16), Game.Window().toULongLong());

        // While it is open the main window neither moves nor takes clicks.
        Press(main.topLeft() + QPoint(645, 300), QPoint(50, 30));
        QCOMPARE(Game.Geometry(), main);

        Press(r.topLeft() + QPoint(20, 150), QPoint(-120, 90));
        QTRY_COMPARE_WITH_TIMEOUT(WindowGeometry(id).topLeft(), r.topLeft() + QPoint(-120, 90),
                                  5000);
        Key("Return");
        TAnswer a = Answer();
        QCOMPARE(a.Dialog, QStringLiteral("Form9"));
        QCOMPARE(a.Result, 2);
        QCOMPARE(a.At, r.topLeft() + QPoint(-120, 90));

        id = Show("Form9");
        r = WindowGeometry(id);
        QCOMPARE(r.topLeft(), a.At);
        Press(r.topLeft() + QPoint(167 + 42, 131 + 12));
        QCOMPARE(Answer().Result, 1);

        Show("Form9");
        Key("Return");
        QCOMPARE(Answer().Result, 1);
    }

    // Escape does not end a dialog: Enter then presses its OK button. The
    // system's close command ends it with Cancel.
    void EscapeAndCloseCommand_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Form2") << "Form2";
        QTest::newRow("Form5") << "Form5";
        QTest::newRow("Form6") << "Form6";
        QTest::newRow("Form7") << "Form7";
    }
    void EscapeAndCloseCommand() {
        QFETCH(QString, dialog);
        QVERIFY(!Show(dialog).isEmpty());
        Key("Escape");
        Key("Return");
        TAnswer a = Answer();
        QCOMPARE(a.Dialog, dialog);
        QCOMPARE(a.Result, 1);
        QVERIFY(!Show(dialog).isEmpty());
        Key("alt+F4");
        a = Answer();
        QCOMPARE(a.Dialog, dialog);
        QCOMPARE(a.Result, 2);
    }

    // Outside its shape a dialog shows the main window beneath; inside it the
    // skin, never its key colour.
    void ShapeShowsWhatIsBeneath() {
        QFile file(QStringLiteral(TUMBALO_ART_DIR "/shapes/small.shape"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRegion shape = Toolkit::RegionOf(Toolkit::LoadShape(file.readAll()));
        QVERIFY(!shape.isEmpty());
        const QRect r = WindowGeometry(Show("Form6"));
        QVERIFY(Game.Geometry().contains(r));
        const QImage with = GrabScreen();
        Key("Return");
        QCOMPARE(Answer().Result, 1);
        Settle(200);
        const QImage without = GrabScreen();
        int outside = 0, outsideSame = 0, inside = 0, insideChanged = 0, magenta = 0;
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 0; x < r.width(); ++x) {
                const QPoint at = r.topLeft() + QPoint(x, y);
                const bool same = with.pixel(at) == without.pixel(at);
                magenta += (with.pixel(at) & 0xFFFFFF) == 0xFF00FF;
                if (shape.contains(QPoint(x, y))) {
                    ++inside;
                    insideChanged += !same;
                } else {
                    ++outside;
                    outsideSame += same;
                }
            }
        }
        QVERIFY(outside > 0);
        QCOMPARE(outsideSame, outside);
        QVERIFY2(insideChanged > inside * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2").arg(insideChanged).arg(inside)));
        QCOMPARE(magenta, 0);
    }
};

TUMBALO_X11_MAIN(DialogsTest)
#include "tst_dialogs.moc"
