// Every text the program shows has a translation in every language, and no translation
// is kept for a text that is gone: lupdate run over the sources finds nothing to do, and
// neither do xgettext and msgmerge over the desktop entry and the metainfo.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// The %1 .. %n markers of a text, in order of their numbers.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+)"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found.append(match.captured(1));
    found.sort();
    return found;
}

// What lupdate leaves to do in one updated .ts file, one line per message.
QStringList ReadProblems(const QString& path, int* messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1: cannot be read").arg(path)};
    QStringList problems;
    QXmlStreamReader xml(&file);
    QString context, source, translation, type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == u"translation") {
            type = xml.attributes().value(QStringLiteral("type")).toString();
            translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement() && xml.name() == u"message") {
            ++*messages;
            const QString where =
                QStringLiteral("%1: %2: \"%3\"").arg(QFileInfo(path).fileName(), context, source);
            if (type == u"unfinished")
                problems.append(where + QStringLiteral(": untranslated"));
            else if (type == u"vanished" || type == u"obsolete")
                problems.append(where + QStringLiteral(": obsolete"));
            else if (translation.isEmpty())
                problems.append(where + QStringLiteral(": empty"));
            else if (Placeholders(translation) != Placeholders(source))
                problems.append(where + QStringLiteral(": placeholders differ"));
            type.clear();
            translation.clear();
        }
    }
    if (xml.hasError())
        problems.append(QStringLiteral("%1: %2").arg(path, xml.errorString()));
    return problems;
}

// Runs lupdate over `sources` into copies of `tsFiles` and gives what is left to do.
QStringList Problems(const QStringList& sources, const QStringList& tsFiles, int* messages) {
    QTemporaryDir dir;
    QStringList copies;
    for (const QString& ts : tsFiles) {
        const QString copy = dir.filePath(QFileInfo(ts).fileName());
        if (!QFile::copy(ts, copy))
            return {QStringLiteral("%1: cannot be copied").arg(ts)};
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies.append(copy);
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(TUMBALO_LUPDATE),
                  QStringList(sources)
                      << QStringLiteral("-extensions") << QStringLiteral("cpp,h")
                      << QStringLiteral("-locations") << QStringLiteral("none")
                      << QStringLiteral("-silent") << QStringLiteral("-ts") << copies);
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0)
        return {QStringLiteral("lupdate failed: ") +
                QString::fromLocal8Bit(lupdate.readAllStandardError())};
    QStringList problems;
    *messages = 0;
    for (const QString& copy : copies)
        problems += ReadProblems(copy, messages);
    return problems;
}

// Runs a tool; gives its complaint, or nothing when it succeeded.
QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QFileInfo(tool).fileName() + QStringLiteral(" failed: ") +
               QString::fromLocal8Bit(p.readAllStandardError());
    return {};
}

// The text of the quoted strings of a .po keyword and its continuation lines.
QString PoText(const QStringList& lines, const QString& keyword) {
    QString text;
    bool in = false;
    for (const QString& line : lines) {
        if (line.startsWith(keyword + u' '))
            in = true;
        else if (!line.startsWith(u'"'))
            in = false;
        if (in) {
            const qsizetype open = line.indexOf(u'"');
            text += line.mid(open + 1, line.lastIndexOf(u'"') - open - 1)
                        .replace(QStringLiteral("\\\""), QStringLiteral("\""))
                        .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        }
    }
    return text;
}

// What msgmerge left to do in one merged .po file, one line per message.
QStringList ReadPoProblems(const QString& path, const QString& name, int* messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("%1: cannot be read").arg(name)};
    QStringList problems;
    const QStringList entries =
        QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\n\\s*\n")));
    for (const QString& entry : entries) {
        QStringList lines = entry.split(u'\n', Qt::SkipEmptyParts);
        // msgmerge keeps a translation whose text is gone as "#~ msgid ...".
        const bool obsolete = entry.contains(QStringLiteral("#~ msgid")) &&
                              std::none_of(lines.cbegin(), lines.cend(), [](const QString& l) {
                                  return l.startsWith(QStringLiteral("msgid"));
                              });
        if (obsolete)
            for (QString& line : lines)
                line = line.mid(3);
        const QString id = PoText(lines, QStringLiteral("msgid"));
        if (id.isEmpty())
            continue; // the header
        ++*messages;
        const QString where = QStringLiteral("%1: \"%2\"").arg(name, id);
        if (obsolete)
            problems.append(where + QStringLiteral(": obsolete"));
        else if (entry.contains(QRegularExpression(QStringLiteral("^#,.*\\bfuzzy\\b"),
                                                   QRegularExpression::MultilineOption)))
            problems.append(where + QStringLiteral(": fuzzy"));
        else if (PoText(lines, QStringLiteral("msgstr")).isEmpty())
            problems.append(where + QStringLiteral(": untranslated"));
    }
    return problems;
}

// Extracts the texts of a desktop entry and (if given) a metainfo file as the update does,
// merges copies of `poFiles` with them and gives what is left to do.
QStringList DataProblems(const QString& desktop, const QString& metainfo,
                         const QStringList& poFiles, int* messages) {
    QTemporaryDir dir;
    const QString pot = dir.filePath(QStringLiteral("data.pot"));
    const QStringList common{QStringLiteral("--from-code=UTF-8"), QStringLiteral("--no-location"),
                             QStringLiteral("-o"), pot};
    if (const QString failed =
            RunTool(QStringLiteral(TUMBALO_XGETTEXT),
                    common + QStringList{QStringLiteral("-L"), QStringLiteral("Desktop"), desktop});
        !failed.isEmpty())
        return {failed};
    if (!metainfo.isEmpty())
        if (const QString failed =
                RunTool(QStringLiteral(TUMBALO_XGETTEXT),
                        common + QStringList{QStringLiteral("--its=" TUMBALO_METAINFO_ITS),
                                             QStringLiteral("--join-existing"), metainfo});
            !failed.isEmpty())
            return {failed};
    QStringList problems;
    *messages = 0;
    for (const QString& po : poFiles) {
        const QString merged = dir.filePath(QFileInfo(po).fileName());
        if (const QString failed =
                RunTool(QStringLiteral(TUMBALO_MSGMERGE),
                        {QStringLiteral("--quiet"), QStringLiteral("--no-fuzzy-matching"),
                         QStringLiteral("--no-location"), QStringLiteral("-o"), merged, po, pot});
            !failed.isEmpty())
            return {failed};
        problems += ReadPoProblems(merged, QFileInfo(po).fileName(), messages);
    }
    return problems;
}

QStringList ProgramTsFiles() {
    QStringList files;
    const QDir i18n(QStringLiteral(TUMBALO_SOURCE_DIR "/i18n"));
    for (const QString& name : i18n.entryList({QStringLiteral("tumbalo_*.ts")}, QDir::Files))
        files.append(i18n.filePath(name));
    return files;
}

QStringList DataPoFiles() {
    QStringList files;
    const QDir po(QStringLiteral(TUMBALO_SOURCE_DIR "/data/po"));
    for (const QString& name : po.entryList({QStringLiteral("*.po")}, QDir::Files))
        files.append(po.filePath(name));
    return files;
}

// The sorted lines, so a comparison does not depend on the tools' order.
QStringList Sorted(QStringList lines) {
    lines.sort();
    return lines;
}

} // namespace

class CompleteTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslatedInEveryLanguage() {
        const QStringList tsFiles = ProgramTsFiles();
        QVERIFY(tsFiles.size() >= 8);
        int messages = 0;
        const QStringList problems =
            Problems({QStringLiteral(TUMBALO_SOURCE_DIR "/src")}, tsFiles, &messages);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // lupdate found the program's texts at all: the command line's, in every file.
        QVERIFY(messages >= 11 * tsFiles.size());
    }

    // The check itself: a new text, a lost placeholder and a stale translation are named.
    void namesWhatIsLeftToDo() {
        int messages = 0;
        const QStringList problems =
            Problems({QStringLiteral(TUMBALO_FIXTURES "/Texts.cpp")},
                     {QStringLiteral(TUMBALO_FIXTURES "/fixture_de.ts")}, &messages);
        QCOMPARE(messages, 4);
        const QStringList expected{
            QStringLiteral("fixture_de.ts: Fixture: \"%1 cards left\": placeholders differ"),
            QStringLiteral("fixture_de.ts: Fixture: \"A text that is gone\": obsolete"),
            QStringLiteral("fixture_de.ts: Fixture: \"A new text\": untranslated"),
        };
        QCOMPARE(Sorted(problems), Sorted(expected));
    }

    // The languages of the code and of the desktop's files are the same.
    void dataSpeaksTheProgramsLanguages() {
        QStringList program, data;
        for (const QString& ts : ProgramTsFiles())
            program.append(QFileInfo(ts).completeBaseName().mid(8));
        for (const QString& po : DataPoFiles())
            data.append(QFileInfo(po).completeBaseName());
        QCOMPARE(Sorted(data), Sorted(program));
        QFile linguas(QStringLiteral(TUMBALO_SOURCE_DIR "/data/po/LINGUAS"));
        QVERIFY(linguas.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList listed;
        for (const QString& line : QString::fromUtf8(linguas.readAll()).split(u'\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
                listed.append(line.trimmed());
        QCOMPARE(Sorted(listed), Sorted(data));
    }

    void desktopEntryAndMetainfoTranslatedInEveryLanguage() {
        const QStringList poFiles = DataPoFiles();
        int messages = 0;
        const QStringList problems = DataProblems(
            QStringLiteral(TUMBALO_SOURCE_DIR "/data/tumbalo.desktop.in"),
            QStringLiteral(TUMBALO_SOURCE_DIR "/data/tumbalo.metainfo.xml.in"), poFiles, &messages);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The entry's four texts and the metainfo's summary and paragraphs, in every file.
        QVERIFY(messages >= 10 * poFiles.size());
    }

    void namesWhatIsLeftToDoInTheData() {
        int messages = 0;
        const QStringList problems =
            DataProblems(QStringLiteral(TUMBALO_FIXTURES "/fixture.desktop.in"), QString(),
                         {QStringLiteral(TUMBALO_FIXTURES "/fixture_de.po")}, &messages);
        QCOMPARE(messages, 3);
        QCOMPARE(Sorted(problems),
                 Sorted({QStringLiteral("fixture_de.po: \"A new comment\": untranslated"),
                         QStringLiteral("fixture_de.po: \"A comment that is gone\": obsolete")}));
    }
};

QTEST_GUILESS_MAIN(CompleteTest)
#include "tst_complete.moc"
