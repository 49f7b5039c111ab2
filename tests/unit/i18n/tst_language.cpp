// Which translation the desktop's languages choose, and loading and switching one.
#include "toolkit/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>

namespace {

// Codes as the translation files spell them, with an underscore before the country, while the
// preferred lists below use hyphens, so choosing has to match "pt-BR" to "pt_BR". The list is
// fixed here so that the rows don't depend on which files are built in.
const QStringList Shipped{"de", "es", "fr", "hu", "it", "nl", "pl", "pt_BR"};

// Looks the text up through the translators installed on the application, and gives the source
// text back when none of them has it, which is why English needs no file.
QString Text(const char* source) {
    return QCoreApplication::translate("CommandLine", source);
}

// Qt's own translations come from the system's Qt and may not be installed. The check is for the
// exact name, so "pt_BR" needs qtbase_pt_BR.qm.
bool HasQtTranslation(const QString& language) {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_%1.qm").arg(language));
}

// Counts the language changes the application object is told of.
class TChangeCounter : public QObject {
public:
    // One switch may bring several events, as one translator goes and another comes, so tests
    // should ask only whether this is above zero.
    int Changes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++Changes;
        // The base class filters nothing out, so the event still reaches its receiver and counting
        // doesn't alter what is tested.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // An empty chosen language means the program stays with its English source texts.
    void chooses_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QString>("chosen");

        QTest::newRow("nothing preferred") << QStringList{} << Shipped << QString();
        QTest::newRow("C locale") << QStringList{"C"} << Shipped << QString();
        // As QLocale::uiLanguages() lists them.
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << Shipped << "de";
        QTest::newRow("German of Austria") << QStringList{"de-AT", "de-Latn-AT"} << Shipped << "de";
        QTest::newRow("Dutch of Belgium, upper case") << QStringList{"NL-be"} << Shipped << "nl";
        QTest::newRow("Brazil") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << Shipped << "pt_BR";
        // The script in the middle is passed over: language "pt" and country "BR" are enough to
        // find pt_BR.
        QTest::newRow("script and country") << QStringList{"pt-Latn-BR"} << Shipped << "pt_BR";
        QTest::newRow("Portugal: the only Portuguese")
            << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << Shipped << "pt_BR";
        // None of the three Serbian entries matches a shipped language, so the search goes on to
        // "pl".
        QTest::newRow("first not shipped, second is")
            << QStringList{"sr-latin", "sr-Cyrl-RS", "sr", "pl", "pl-PL"} << Shipped << "pl";
        // English is not in the shipped list, yet it ends the search; otherwise this desktop would
        // get German.
        QTest::newRow("English first wins over German")
            << QStringList{"en", "en-Latn-US", "en-US", "de"} << Shipped << QString();
        QTest::newRow("British English") << QStringList{"en-GB"} << Shipped << QString();
        QTest::newRow("none shipped") << QStringList{"ja-JP", "ja"} << Shipped << QString();
        // With two variants, a bare language cannot tell which one is meant.
        const QStringList chinese{"zh_CN", "zh_TW"};
        // "zh" fits both zh_CN and zh_TW, so nothing is chosen, unlike "pt" above, which has a
        // single candidate.
        QTest::newRow("two variants, no country") << QStringList{"zh"} << chinese << QString();
        QTest::newRow("two variants, country") << QStringList{"zh-TW"} << chinese << "zh_TW";
    }
    void chooses() {
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, shipped);
        QFETCH(QString, chosen);
        QCOMPARE(Toolkit::ChooseLanguage(preferred, shipped), chosen);
    }

    void shipsEveryTranslationSource() {
        QStringList sources;
        const QDir i18n(QStringLiteral(TUMBALO_SOURCE_DIR "/i18n"));
        // Cuts the eight characters of "tumbalo_" and the three of ".ts": "tumbalo_pt_BR.ts" gives
        // "pt_BR".
        for (const QString& file : i18n.entryList({QStringLiteral("tumbalo_*.ts")}))
            sources.append(file.mid(8).chopped(3));
        // Without a minimum, a wrong directory and an empty shipped list would compare as equal.
        QVERIFY(sources.size() >= 8);
        QStringList shipped = Toolkit::ShippedLanguages(QStringLiteral("tumbalo"));
        // entryList() already sorts by name, so only this side needs sorting before the two are
        // compared.
        shipped.sort();
        QCOMPARE(shipped, sources);
    }

    void loadsAndSwitches_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("help");    // the help option's description
        QTest::addColumn<QString>("options"); // Qt's own heading, where the system has it
        QTest::addColumn<bool>("told");       // whether the application hears of a change
        // The rows run in order, each switching from the one before.
        QTest::newRow("de") << "de"
                            << "de"
                            << "Diese Hilfe zeigen und beenden."
                            << "Optionen:" << true;
        QTest::newRow("pt") << "pt"
                            << "pt_BR"
                            << "Mostra esta ajuda e sai."
                            << "Opções:" << true;
        QTest::newRow("hu") << "hu"
                            << "hu"
                            << "Megjeleníti ezt a súgót, majd kilép."
                            << "Kapcsolók:" << true;
        // Loading English gives an empty name, but the application is still told, because the
        // Hungarian texts go away.
        QTest::newRow("en") << "en" << QString() << "Show this help and exit."
                            << "Options:" << true;
        QTest::newRow("not shipped, still English")
            << "ja" << QString() << "Show this help and exit."
            << "Options:" << false;
        // Back to a translation after English: nothing of the earlier one is left over.
        QTest::newRow("fr after en") << "fr"
                                     << "fr"
                                     << "Afficher cette aide et quitter."
                                     << "Options :" << true;
    }
    void loadsAndSwitches() {
        QFETCH(QString, asked);
        QFETCH(QString, loaded);
        QFETCH(QString, help);
        QFETCH(QString, options);
        QFETCH(bool, told);
        TChangeCounter counter;
        QCoreApplication::instance()->installEventFilter(&counter);
        QCOMPARE(Toolkit::LoadTranslations(QStringLiteral("tumbalo"), asked), loaded);
        // A language change may be posted rather than sent at once. Delivering it here, while the
        // filter is still installed, lets the counter see it.
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
        QCoreApplication::instance()->removeEventFilter(&counter);

        QCOMPARE(Text("Show this help and exit."), help);
        QCOMPARE(Toolkit::TranslateEarly("CommandLine", "Show this help and exit."), help);
        // In English the heading must be the source text whatever is installed; for another
        // language it is checked only where Qt's own file exists.
        if (loaded.isEmpty() || HasQtTranslation(loaded))
            QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Options:"), options);
        // Windows learn of a switch and can retranslate themselves.
        QCOMPARE(counter.Changes > 0, told);
        // A second text without a fixed expectation: both ways of looking it up must agree in
        // whichever language is loaded.
        QCOMPARE(Text("Show the version and exit."),
                 Toolkit::TranslateEarly("CommandLine", "Show the version and exit."));
    }

    // The early lookup reads the loaded translation itself, as it must before the
    // application object exists.
    void earlyLookupNeedsNoApplication() {
        QCOMPARE(Toolkit::LoadTranslations(QStringLiteral("tumbalo"), QStringLiteral("nl")),
                 QStringLiteral("nl"));
        QCOMPARE(Toolkit::TranslateEarly("CommandLine", "Usage: tumbalo [options]"),
                 QStringLiteral("Gebruik: tumbalo [opties]"));
        // A text without a translation comes back unchanged, even with Dutch loaded.
        QCOMPARE(Toolkit::TranslateEarly("CommandLine", "a text nobody translated"),
                 QStringLiteral("a text nobody translated"));
        // The loaded language outlasts a test function, so Dutch is put away again.
        Toolkit::LoadTranslations(QStringLiteral("tumbalo"), QStringLiteral("en"));
    }
};

// Creates a QCoreApplication without a GUI before the tests run; the event filter and the
// translators need that instance.
QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
