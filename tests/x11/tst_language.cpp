// The real game in another language than English: it starts with its translations
// installed (the desktop's, or the one the grown-ups chose), shows the cards' words in
// theirs, plays, and ends with status 0 on the close command.
#include "BoardReader.h"
#include "X11Fixture.h"
#include "game/CardNames.h"
#include "media/CardWord.h"
#include "toolkit/Translations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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

// Writes the grown-ups' settings where the game will look for them.
void WriteSettings(const QString& config, const QByteArray& settings) {
    QDir(config).mkpath(QStringLiteral("Quarnhelm"));
    QFile file(config + QStringLiteral("/Quarnhelm/Tumbalo.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\n" + settings);
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void playsAndEndsInTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("language"); // of the cards
        const QStringList german{"LC_ALL=", "LANG=de_DE.UTF-8"};
        QTest::newRow("German") << german << QByteArray() << "de";
        // A language of which only another country's variant is shipped.
        QTest::newRow("Portuguese")
            << QStringList{"LC_ALL=", "LANGUAGE=pt", "LANG=pt_PT.UTF-8"} << QByteArray() << "pt_BR";
        QTest::newRow("chosen over the desktop's") << german << QByteArray("Language=fr\n") << "fr";
        QTest::newRow("English cards on a German desktop")
            << german << QByteArray("CardLanguage=en\n") << "en";
        QTest::newRow("Polish cards, Italian game, English desktop")
            << QStringList{"LC_ALL=", "LANG=en_GB.UTF-8"}
            << QByteArray("Language=it\nCardLanguage=pl\n") << "pl";
    }
    void playsAndEndsInTheDesktopsLanguage() {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, settings);
        QFETCH(QString, language);
        const QList<QImage> faces = FacesIn(language);
        QCOMPARE(faces.first() != Art(QStringLiteral("kepek/00.bmp")), language != u"en");
        TGameProcess game;
        WriteSettings(game.ConfigDir(), settings);
        QVERIFY(game.Start(environment));
        const TScreenReader reader(game, {}, faces);
        QCOMPARE(reader.CardAt(1), Back);
        game.ClickAt(CardCentre(1).x(), CardCentre(1).y());
        QTRY_VERIFY_WITH_TIMEOUT(reader.CardAt(1) >= 0, 3000);
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), game.Window()});
        Xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
        QCOMPARE(game.WaitForExit(5000), 0);
    }

    // The help speaks the game's language as chosen, before any window.
    void helpInTheChosenLanguage() {
        const QTemporaryDir config;
        WriteSettings(config.path(), "Language=de\n");
        QProcess help;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        help.setProcessEnvironment(env);
        help.start(QStringLiteral(TUMBALO_EXE), {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(10000));
        QCOMPARE(help.exitCode(), 0);
        QVERIFY2(help.readAllStandardOutput().contains("Diese Hilfe zeigen und beenden."),
                 "not in German");
    }
};

TUMBALO_X11_MAIN(LanguageTest)
#include "tst_language.moc"
