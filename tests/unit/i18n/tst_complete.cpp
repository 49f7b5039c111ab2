// Every text the program shows has a translation in every language, and no translation
// is kept for a text that is gone: lupdate run over the sources finds nothing to do.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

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

QStringList ProgramTsFiles() {
    QStringList files;
    const QDir i18n(QStringLiteral(TUMBALO_SOURCE_DIR "/i18n"));
    for (const QString& name : i18n.entryList({QStringLiteral("tumbalo_*.ts")}, QDir::Files))
        files.append(i18n.filePath(name));
    return files;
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
        QStringList sortedProblems = problems, sortedExpected = expected;
        sortedProblems.sort();
        sortedExpected.sort();
        QCOMPARE(sortedProblems, sortedExpected);
    }
};

QTEST_GUILESS_MAIN(CompleteTest)
#include "tst_complete.moc"
