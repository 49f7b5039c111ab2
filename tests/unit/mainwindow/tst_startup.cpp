// What start-up takes from the stored settings, and how it goes on when they are damaged.
#include "FreshConfig.h"
#include "toolkit/Application.h"
#include "windows/Form1.h"

#include <QDir>
#include <QTest>

class StartupSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Toolkit::SetErrorReporter([this](const QString& text) { Reports.append(text); });
    }
    void cleanup() {
        Toolkit::SetErrorReporter({});
        Reports.clear();
    }

    void StartsFromTheStore_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("tenth");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("nothing stored") << QByteArray() << true << 400 << 40 << QStringList{};
        QTest::newRow("sound off")
            << QByteArray("[Settings]\nSound=0\n") << false << 400 << 40 << QStringList{};
        QTest::newRow("sound 2 is on")
            << QByteArray("[Settings]\nSound=2\n") << true << 400 << 40 << QStringList{};
        QTest::newRow("stored table") << QByteArray("[HighScores]\npont1=10\npont2=500\nnev2=Ann\n")
                                      << true << 500 << 10 << QStringList{};
        QTest::newRow("sound of another kind")
            << QByteArray("[Settings]\nSound=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n") << true << 400
            << 40 << QStringList{};
        QTest::newRow("table and sound of another kind")
            << QByteArray("[HighScores]\npont3=@ByteArray(x)\nnev5=@ByteArray(y)\npont1=450\n"
                          "[Settings]\nSound=@ByteArray(0)\n")
            << true << 450 << 80 << QStringList{};
    }
    // Values that are not text read as missing, without a report; a failed read is reported
    // once. Either way the game starts with ten entries, the
    // sound switch and a dealt board all the same.
    void StartsFromTheStore() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, soundOn);
        QFETCH(int, top);
        QFETCH(int, tenth);
        QFETCH(QStringList, reports);
        TFreshConfig config;
        if (!stored.isEmpty())
            config.Write(stored);
        TForm1 form;
        QCOMPARE(Reports, reports);
        QCOMPARE(form.Game->SoundOn, soundOn);
        QCOMPARE(form.HighScoreList->Count(), 10);
        QCOMPARE(form.HighScoreList->Entry(1).Pont, top);
        QCOMPARE(form.HighScoreList->Entry(10).Pont, tenth);
        QCOMPARE(form.Board->Count(), 48);
        for (int n = 1; n <= 48; ++n)
            QVERIFY(!form.Board->Card(n).isHidden() && form.Game->OnBoard(n));
        QCOMPARE(form.Game->Bonus, 300);
        if (stored.isEmpty()) // nothing is written at start-up
            QVERIFY(QDir(config.Path()).isEmpty());
    }

private:
    QStringList Reports;
};

QTEST_MAIN(StartupSettingsTest)
#include "tst_startup.moc"
