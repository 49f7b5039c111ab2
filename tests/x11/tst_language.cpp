// The real game in another language than English: it starts with its translations
// installed, shows the cards' words in its language, plays, and ends with status 0 on
// the close command.
#include "BoardReader.h"
#include "X11Fixture.h"
#include "game/CardNames.h"
#include "media/CardWord.h"
#include "toolkit/Translations.h"

#include <QTest>

namespace {

// The faces lettered in a language, as the game should show them.
QList<QImage> FacesIn(const QString& language) {
    Toolkit::LoadTranslations(QStringLiteral("tumbalo"), language);
    QList<QImage> faces;
    for (int i = 0; i < 25; ++i)
        faces.append(
            LetteredFace(Art(QStringLiteral("blank/kepek/%1.bmp").arg(i, 2, 10, QLatin1Char('0'))),
                         FaceName(i), 1));
    Toolkit::LoadTranslations(QStringLiteral("tumbalo"), QStringLiteral("en"));
    return faces;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void playsAndEndsInTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringList{"LC_ALL=", "LANG=de_DE.UTF-8"} << "de";
        // A language of which only another country's variant is shipped.
        QTest::newRow("Portuguese")
            << QStringList{"LC_ALL=", "LANGUAGE=pt", "LANG=pt_PT.UTF-8"} << "pt_BR";
    }
    void playsAndEndsInTheDesktopsLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        const QList<QImage> faces = FacesIn(language);
        QVERIFY(faces.first() != Art(QStringLiteral("kepek/00.bmp")));
        TGameProcess game;
        QVERIFY(game.Start(environment));
        const TScreenReader reader(game, {}, faces);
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
