// The real game in another language than English: it starts with its translations
// installed, plays, and ends with status 0 on the close command.
#include "BoardReader.h"
#include "X11Fixture.h"

#include <QTest>

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void playsAndEndsInTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("German") << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8"};
        // A language of which only another country's variant is shipped.
        QTest::newRow("Portuguese") << QStringList{"LC_ALL=", "LANGUAGE=pt", "LANG=pt_PT.UTF-8"};
    }
    void playsAndEndsInTheDesktopsLanguage() {
        QFETCH(QStringList, environment);
        TGameProcess game;
        QVERIFY(game.Start(environment));
        const TScreenReader reader(game);
        QCOMPARE(reader.CardAt(1), Back);
        game.ClickAt(CardCentre(1).x(), CardCentre(1).y());
        QTRY_VERIFY_WITH_TIMEOUT(reader.CardAt(1) >= 0, 3000);
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), game.Window()});
        Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        QCOMPARE(game.WaitForExit(5000), 0);
    }
};

TUMBALO_X11_MAIN(LanguageTest)
#include "tst_language.moc"
