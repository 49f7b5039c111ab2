// The game installed into a prefix of its own: the files a desktop reads are valid and
// agree with each other, and the installed executable finds its sound module from its
// own folder (and plays on silently, saying so, without it).
#include "InstallFixture.h"
#include "unit/sound/PulseFixture.h"
#include "x11/BoardReader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

namespace {

// The one id that ties the desktop's files together: it names the entry, the metainfo and the
// icons, and the tests also look for it inside the first two.
const QString AppId = QStringLiteral(TUMBALO_APP_ID);

// The text of every element of an XML file, by path ("component/id"); repeated elements
// and attributes as "path@attribute" are joined by '\n'.
QMap<QString, QString> ReadXml(const QString& file) {
    QFile f(file);
    QMap<QString, QString> values;
    if (!f.open(QIODevice::ReadOnly))
        return values;
    QXmlStreamReader xml(&f);
    // The names of the elements now open, from the root down. It grows at each start tag and
    // shrinks at each end tag, so joined by '/' it is the key of the text being read.
    QStringList path;
    // Two releases with versions 1.1 and 1.0 give "1.1\n1.0" under
    // "component/releases/release@version". The order is that of the file, which lets callers take
    // the first or pair up lists by position.
    auto add = [&](const QString& key, const QString& value) {
        values[key] = values.contains(key) ? values[key] + QLatin1Char('\n') + value : value;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path.append(xml.name().toString());
            // Attributes go by their local name, without a prefix: xml:lang ends up as "@lang".
            for (const QXmlStreamAttribute& a : xml.attributes())
                add(path.join(QLatin1Char('/')) + QLatin1Char('@') + a.name().toString(),
                    a.value().toString());
        } else if (xml.isEndElement()) {
            path.removeLast();
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            // Blank text between tags is left out, so the indentation of the file adds no entries.
            add(path.join(QLatin1Char('/')), xml.text().toString().trimmed());
        }
    }
    // A file that is not well formed gives an empty map, not the part read up to the error, so
    // every expected value is then missing.
    return xml.hasError() ? QMap<QString, QString>() : values;
}

// Pixels neither fully covered nor fully clear.
int PartlyCovered(const QImage& icon) {
    int n = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            // Alpha runs from 0, clear, to 255, fully covered. Only the values between count, so 0
            // and 255 add nothing while 1 and 254 add one each.
            const int a = qAlpha(icon.pixel(x, y));
            n += a > 0 && a < 255;
        }
    return n;
}

} // namespace

// All tests share one installed prefix and run in the order they are declared. The last one,
// installedGameFindsItsModule, cuts short and then removes the sound module, so a test that needs
// the module whole has to stand before it.
class PrefixTest : public QObject {
    Q_OBJECT

    QTemporaryDir FPrefix;
    TPulseServer FServer;
    // Made only once the sound server is up, so it is null when that test is skipped or fails
    // early. Declared after FServer, it is also destroyed before it.
    std::unique_ptr<TRecorder> FRecorder;

    QString Installed(const QString& relative) const { return FPrefix.filePath(relative); }
    QString Executable() const { return Installed(QStringLiteral(TUMBALO_GAMEDIR "/tumbalo")); }
    QString Module() const {
        return Installed(QStringLiteral(TUMBALO_MODULEDIR "/libtumbalo-sound.so"));
    }
    QString DesktopFile() const {
        return Installed(QStringLiteral("share/applications/%1.desktop").arg(AppId));
    }
    QString MetainfoFile() const {
        return Installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId));
    }

    // Whether a sample that is not silent arrives after frame within ms.
    bool HeardAfter(qint64 from, int ms) {
        const QDeadlineTimer deadline(ms);
        // Keeps its place between rounds, so each frame is looked at once. With from at 1000 and
        // 1480 frames recorded, the first round checks 1000 to 1479 and the next begins at 1480.
        qint64 next = from;
        while (!deadline.hasExpired()) {
            // Waits with the event loop running, so the recording can go on while this test looks
            // on.
            QTest::qWait(20);
            for (const qint64 end = FRecorder->Frames(); next < end; ++next)
                if (FRecorder->Sample(next, 0) != 0 || FRecorder->Sample(next, 1) != 0)
                    return true;
        }
        return false;
    }

    // Starts the installed game, checks the board, turns up card 1: whether it was heard.
    bool PlayOneCard(TGameProcess& game, const QString& errFile) {
        if (!StartKeepingErrors(game, Executable(), errFile,
                                FServer.ClientEnvironment().toStringList()))
            return false;
        const TScreenReader reader(game);
        if (reader.CardAt(1) != Back)
            return false;
        Settle(500); // the board on the screen
        // Taken just before the click, so a sound made earlier, at the start for instance, does
        // not count as the card's.
        const qint64 before = FRecorder->Frames();
        game.ClickAt(CardCentre(1).x(), CardCentre(1).y());
        return HeardAfter(before, 3000);
    }

    // A file that cannot be opened reads as empty, the same as an empty one.
    static QString ReadText(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

private slots:
    // Installs once for all tests. If it fails, the others are not run, since there would be
    // nothing to look at.
    void initTestCase() {
        QString error;
        QVERIFY(FPrefix.isValid());
        QVERIFY2(InstallInto(FPrefix.path(), &error), qPrintable(error));
    }

    void everyFileInItsPlace_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("game") << QStringLiteral(TUMBALO_GAMEDIR "/tumbalo") << true;
        // A library is loaded, not run, so the module is expected without the executable bit.
        QTest::newRow("module") << QStringLiteral(TUMBALO_MODULEDIR "/libtumbalo-sound.so")
                                << false;
        QTest::newRow("desktop entry")
            << QStringLiteral("share/applications/%1.desktop").arg(AppId) << false;
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(AppId)
                                  << false;
        QTest::newRow("scalable icon")
            << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(AppId) << false;
        QTest::newRow("man page") << QStringLiteral(TUMBALO_MANDIR "/man6/tumbalo.6.gz") << false;
        QTest::newRow("copyright") << QStringLiteral(TUMBALO_DOCDIR "/copyright") << false;
        QTest::newRow("changelog") << QStringLiteral(TUMBALO_DOCDIR "/changelog.gz") << false;
        QTest::newRow("art licences") << QStringLiteral(TUMBALO_DOCDIR "/LICENSES.md") << false;
    }
    void everyFileInItsPlace() {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo file(Installed(path));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        // Compared both ways: the game must be executable, and the data files must not be.
        QCOMPARE(file.isExecutable(), executable);
        // Other users have to be able to read the files, which a strict umask at install time
        // could prevent.
        QVERIFY(file.permissions() & QFile::ReadOther);
    }

    void desktopEntryIsValidAndNamesTheGame() {
        const TRun check =
            RunProgram(QStringLiteral("desktop-file-validate"), {DesktopFile()}, 20000);
        QVERIFY2(check.Finished && check.Status == 0, check.Out + check.Err);
        // The validator can print a warning and still end with status 0, so silence is asked for
        // as well.
        QVERIFY2(check.Out.isEmpty() && check.Err.isEmpty(), check.Out + check.Err);

        QSettings entry(DesktopFile(), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), AppId);
        // The full path: a menu finds it whether or not its folder is on PATH.
        QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), Executable());
        const QString categories = ReadText(DesktopFile());
        // The \b keeps "Game" from being found inside "CardGame;": between the 'd' and the 'G'
        // there is no word boundary. In "Game;CardGame;KidsGame;" each name is therefore found on
        // its own account.
        for (const char* c : {"Game", "CardGame", "KidsGame"})
            QVERIFY2(categories.contains(QRegularExpression(
                         QStringLiteral("Categories=.*\\b%1;").arg(QLatin1String(c)))),
                     c);
    }

    void metainfoIsValidAndAgrees() {
        // With --no-net the links are not fetched, so the result does not hang on a connection or
        // on the web site.
        const TRun check = RunProgram(QStringLiteral("appstreamcli"),
                                      {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                       QStringLiteral("--no-color"), MetainfoFile()},
                                      30000);
        const QString report = QString::fromLocal8Bit(check.Out + check.Err);
        QVERIFY2(check.Finished && check.Status == 0, qPrintable(report));
        QVERIFY2(!report.contains(QRegularExpression(QStringLiteral("^[EW]:"),
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(report));

        const auto xml = ReadXml(MetainfoFile());
        // Repeated elements come joined by newlines, so these exact comparisons also fail if an
        // id, launchable or url appears a second time.
        QCOMPARE(xml.value(QStringLiteral("component/id")), AppId);
        QCOMPARE(xml.value(QStringLiteral("component/launchable")),
                 QFileInfo(DesktopFile()).fileName());
        QCOMPARE(xml.value(QStringLiteral("component/url")), QStringLiteral(TUMBALO_HOMEPAGE));
        QCOMPARE(xml.value(QStringLiteral("component/content_rating@type")),
                 QStringLiteral("oars-1.1"));
        // The newest release is the version the game reports.
        QCOMPARE(
            xml.value(QStringLiteral("component/releases/release@version")).section('\n', 0, 0),
            QStringLiteral(TUMBALO_VERSION));

        // Each screenshot is one of ours, published below the homepage, of the size named.
        const QStringList images =
            xml.value(QStringLiteral("component/screenshots/screenshot/image")).split('\n');
        const QStringList widths =
            xml.value(QStringLiteral("component/screenshots/screenshot/image@width")).split('\n');
        const QStringList heights =
            xml.value(QStringLiteral("component/screenshots/screenshot/image@height")).split('\n');
        // Splitting an empty string still gives one empty piece, so a file without screenshots has
        // size 1 here. Asking for two rules that out.
        QVERIFY(images.size() >= 2);
        // The three lists belong together by position. If one picture lacked its width, the later
        // widths would slide to the wrong pictures and the loop would read past the end.
        QCOMPARE(widths.size(), images.size());
        QCOMPARE(heights.size(), images.size());
        for (int i = 0; i < images.size(); ++i) {
            QVERIFY2(images[i].startsWith(QStringLiteral(TUMBALO_HOMEPAGE)), qPrintable(images[i]));
            // The address is not fetched: its last part names the file in the source tree, whose
            // real size is compared with the one stated.
            const QImage shot(QStringLiteral(TUMBALO_SOURCE_DIR "/docs/screenshots/") +
                              QFileInfo(images[i]).fileName());
            QVERIFY2(!shot.isNull(), qPrintable(images[i]));
            QCOMPARE(shot.size(), QSize(widths[i].toInt(), heights[i].toInt()));
        }
    }

    // Every language of the desktop's files names and describes the game in full: the
    // entry's texts, and as many translated paragraphs, points and captions as English ones.
    void entryAndMetainfoInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        // The list the translations are kept by, read from the source tree, so a language added
        // there is tested without a change here. Blank lines and lines starting with '#' are
        // passed over.
        QFile linguas(QStringLiteral(TUMBALO_SOURCE_DIR "/data/po/LINGUAS"));
        QVERIFY(linguas.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(linguas.readAll()).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
                QTest::newRow(qPrintable(line.trimmed())) << line.trimmed();
    }
    void entryAndMetainfoInEveryLanguage() {
        QFETCH(QString, language);
        const QString entry = ReadText(DesktopFile());
        // The value of a key, in the language given (none: English).
        const auto value = [&](const char* key, const QString& lang) {
            const QString name =
                lang.isEmpty() ? QLatin1String(key) : QStringLiteral("%1[%2]").arg(key, lang);
            // The name is escaped because of its brackets: unescaped, "Name[de]" would mean "Name"
            // followed by a d or an e. As it is, "Name" does not match the line "Name[de]="
            // either, since '=' must follow at once.
            const QRegularExpression line(
                QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(name)),
                QRegularExpression::MultilineOption);
            // Without a match this is empty, so a missing key and an empty value fail the same
            // way.
            return line.match(entry).captured(1);
        };
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
            QVERIFY2(!value(key, language).isEmpty(), key);
        // Some names may rightly be the same in two languages, but a whole sentence equal to the
        // English one has not been translated.
        QVERIFY(value("Comment", language) != value("Comment", QString()));
        QVERIFY(value("Keywords", language).endsWith(QLatin1Char(';')));

        QFile file(MetainfoFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // Counts by element name, one map for the texts without a language and one for the
        // language under test.
        QMap<QString, int> english, translated;
        while (!xml.atEnd()) {
            xml.readNext();
            const QString name = xml.name().toString();
            if (!xml.isStartElement() ||
                !QStringList{"summary", "p", "li", "caption"}.contains(name))
                continue;
            // Read from the element itself. A language set on an enclosing element is not passed
            // down, so each translated paragraph or point needs its own xml:lang.
            const auto lang = xml.attributes().value(
                QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("lang"));
            if (lang.isEmpty())
                ++english[name];
            else if (lang == language)
                ++translated[name];
        }
        QVERIFY(!xml.hasError());
        // Keeps the comparison below from passing on two empty maps.
        QVERIFY(english.value(QStringLiteral("p")) >= 2);
        // Whole maps are compared: with three paragraphs and four points in English, three and
        // three in translation fail, and so does a kind of element with no translation at all, as
        // its key is missing.
        QCOMPARE(translated, english);
    }

    // The man page in English and in every language of the desktop's files: each renders
    // without a warning, names the game as the whatis index reads it, and says as much as
    // the English one: as many sections, paragraphs and points, every option and variable.
    void manPageInEveryLanguage_data() {
        // Takes the same rows and adds one with an empty language, which stands for the English
        // page.
        entryAndMetainfoInEveryLanguage_data();
        QTest::newRow("English") << QString();
    }
    void manPageInEveryLanguage() {
        QFETCH(QString, language);
        const auto page = [this](const QString& lang) {
            // "de" gives the folder "de/man6" below the man pages, and no language gives plain
            // "man6".
            return Installed(QStringLiteral(TUMBALO_MANDIR "/%1man6/tumbalo.6.gz")
                                 .arg(lang.isEmpty() ? QString() : lang + QLatin1Char('/')));
        };
        const auto source = [](const QString& file) {
            return QString::fromUtf8(RunProgram(QStringLiteral("zcat"), {file}).Out);
        };
        const QString text = source(page(language));
        const QString english = source(page({}));
        QVERIFY2(!text.isEmpty(), qPrintable(page(language)));
        // The pipe needs a shell. The page is passed as an argument, not pasted into the script,
        // so odd characters in the path do no harm; the extra "sh" fills $0 so that the page
        // becomes $1. -ww turns on all of groff's warnings and -z drops the rendered text.
        const TRun render = RunProgram(QStringLiteral("sh"),
                                       {QStringLiteral("-c"),
                                        QStringLiteral("zcat \"$1\" | groff -k -man -Tutf8 -ww -z"),
                                        QStringLiteral("sh"), page(language)});
        QVERIFY(render.Finished && render.Status == 0);
        QVERIFY2(render.Err.isEmpty(), render.Err.constData());
        // lexgrog reads the page's name line as the whatis index does and prints it as "name -
        // description" in quotes. A translated heading it does not understand would leave the page
        // out of the index.
        const TRun whatis = RunProgram(QStringLiteral("lexgrog"), {page(language)});
        QVERIFY2(whatis.Status == 0 && whatis.Out.contains("\"tumbalo - "), whatis.Out.constData());
        if (!language.isEmpty())
            QVERIFY(text != english);
        const auto count = [](const QString& page, const char* request) {
            // Counts lines that start with the request, and the \b keeps a longer request with the
            // same first letters out of the count.
            return page.count(
                QRegularExpression(QStringLiteral("^\\.%1\\b").arg(QLatin1String(request)),
                                   QRegularExpression::MultilineOption));
        };
        for (const char* request : {"SH", "TP", "PP", "UR"})
            QVERIFY2(count(text, request) == count(english, request), request);
        // Words that stay the same in every language. They are looked for in the page's source,
        // where a hyphen to be typed is written "\-", so "--help" stands there as "\-\-help".
        for (const char* word :
             {"\\-\\-help", "\\-\\-version", "WAYLAND_DISPLAY", "LANGUAGE", "LC_MESSAGES",
              "XDG_CONFIG_HOME", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "Tumbalo.conf", "+Q",
              TUMBALO_HOMEPAGE, "Tumbalo " TUMBALO_VERSION})
            QVERIFY2(text.contains(QLatin1String(word)), word);
    }

    void iconsAtEverySize() {
        const QString svg =
            Installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(AppId));
        QVERIFY(QSvgRenderer(svg).isValid());
        for (const int size : {TUMBALO_ICON_SIZES}) {
            const QString file = Installed(
                QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId));
            const QImage icon(file);
            QVERIFY2(!icon.isNull(), qPrintable(file));
            // The picture's real size must match the folder it lies in, since the desktop chooses
            // icons by folder.
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(icon.hasAlphaChannel());
        }
    }

    // Sharp edges: the smallest size on the pixel grid, the largest drawn at its size
    // (an enlarged small picture leaves a wide soft rim).
    void iconsAreCrisp() {
        const auto icon = [&](int size) {
            return QImage(Installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png")
                                        .arg(size)
                                        .arg(AppId)))
                .convertToFormat(QImage::Format_ARGB32);
        };
        // At 16 pixels even one soft pixel shows as a blur, so none is allowed.
        QCOMPARE(PartlyCovered(icon(16)), 0);
        const QImage large = icon(512);
        int opaqueEdge = 0; // opaque pixels beside a clear or partly covered one
        // The outermost row and column are left out so that all four neighbours exist: from 1 to
        // 510 they reach 0 and 511.
        for (int y = 1; y < 511; ++y)
            for (int x = 1; x < 511; ++x)
                if (qAlpha(large.pixel(x, y)) == 255 &&
                    (qAlpha(large.pixel(x - 1, y)) < 255 || qAlpha(large.pixel(x + 1, y)) < 255 ||
                     qAlpha(large.pixel(x, y - 1)) < 255 || qAlpha(large.pixel(x, y + 1)) < 255))
                    ++opaqueEdge;
        QVERIFY(opaqueEdge > 0);
        // Smoothing leaves about one soft pixel for each pixel of edge, and twice that is allowed:
        // an edge of 1000 may have 2000. A picture enlarged four times has a rim about four wide
        // and goes over.
        QVERIFY2(PartlyCovered(large) <= 2 * opaqueEdge,
                 qPrintable(QStringLiteral("%1 soft pixels along an edge of %2")
                                .arg(PartlyCovered(large))
                                .arg(opaqueEdge)));
    }

    void installedGameFindsItsModule() {
        if (!TPulseServer::Installed())
            QSKIP("pulseaudio and pulseaudio-utils are not installed");
        QString error;
        // The server comes first: the recorder is made from it, and the game gets its address
        // through the environment.
        QVERIFY2(FServer.Start(&error), qPrintable(error));
        FRecorder = std::make_unique<TRecorder>(FServer);
        QVERIFY2(FRecorder->Start(&error), qPrintable(error));

        QTemporaryDir dir;
        const QString errors = dir.filePath(QStringLiteral("stderr"));
        {
            // The block ends this game's object before the module is damaged below, so the first
            // run has the whole file to itself.
            TGameProcess game;
            QVERIFY(PlayOneCard(game, errors));
            QVERIFY(game.Running());
            // The desktop matches the window to its entry by the window's class.
            QSettings entry(DesktopFile(), QSettings::IniFormat);
            const QString wmClass =
                entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
            QProcess xprop;
            // xprop prints the window's class names in double quotes. The quotes are part of the
            // match, so a longer name that merely contains the expected one does not pass.
            xprop.start(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), game.Window(), QStringLiteral("WM_CLASS")});
            QVERIFY(xprop.waitForFinished(5000));
            QVERIFY2(QString::fromLocal8Bit(xprop.readAll())
                         .contains(QStringLiteral("\"%1\"").arg(wmClass)),
                     qPrintable(wmClass));
        }
        QVERIFY2(!ReadText(errors).contains(QStringLiteral("no sound")),
                 qPrintable(ReadText(errors)));

        // With the module cut short, then without it: silence, one line naming it, and
        // the turn goes on. Mapping a module cut short would kill the game at its first touch.
        const QString module = QDir::cleanPath(Module());
        // The damage is held as functions so that each is done in its own turn of the loop. The
        // order matters: the file must still be there to be cut to 4096 bytes, and it is removed
        // after that.
        const struct {
            std::function<bool()> Damage;
            QString Said;
        } damages[] = {
            {[&] { return QFile::resize(Module(), 4096); },
             QStringLiteral(
                 "tumbalo: no sound: %1 cannot be loaded: it is cut short (4096 bytes)\n")
                 .arg(module)},
            {[&] { return QFile::remove(Module()); },
             QStringLiteral("tumbalo: no sound: %1 is missing\n").arg(module)},
        };
        for (const auto& damage : damages) {
            QVERIFY(damage.Damage());
            TGameProcess game;
            // Silence is known only after the full three seconds of listening. As a false result
            // could also mean that the game did not start, the next checks ask that it runs and
            // that the card was turned.
            QVERIFY(!PlayOneCard(game, errors));
            QVERIFY(game.Running());
            const TScreenReader reader(game);
            QVERIFY(reader.CardAt(1) >= 0);
            // The shell empties the file at each start, so it holds the words of this run alone.
            // Comparing all of it shows that the line is said once and nothing else is.
            QCOMPARE(ReadText(errors), damage.Said);
        }
    }

    void cleanupTestCase() {
        // Runs even when the sound test was skipped, and then there is no recorder. Otherwise it
        // is stopped before the server it records from.
        if (FRecorder)
            FRecorder->Stop();
        FServer.Stop();
    }
};

TUMBALO_X11_MAIN(PrefixTest)
#include "tst_prefix.moc"
