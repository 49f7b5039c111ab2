// The words as the engines render them, and the voice's stream that strings them together.
#include "sound/Synthesizer.h"
#include "sound/VoiceStream.h"

#include <QTemporaryFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

namespace {

// What the code under test writes to stderr while it lives.
class TStderr {
public:
    TStderr() {
        FFile.open();
        std::fflush(stderr);
        FSaved = dup(2);
        dup2(FFile.handle(), 2);
    }
    ~TStderr() { Restore(); }
    QStringList Lines() {
        Restore();
        FFile.seek(0);
        return QString::fromLocal8Bit(FFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void Restore() {
        if (FSaved < 0)
            return;
        std::fflush(stderr);
        dup2(FSaved, 2);
        close(FSaved);
        FSaved = -1;
    }
    QTemporaryFile FFile;
    int FSaved = -1;
};

int LoudestOf(const TUtterance& said, size_t from, size_t count) {
    int peak = 0;
    for (size_t i = from; i < qMin(said.size(), from + count); ++i)
        peak = qMax(peak, std::abs(int(said[i])));
    return peak;
}

double Seconds(const TUtterance& said) {
    return double(said.size()) / TSynthesizer::Rate;
}

std::shared_ptr<const TUtterance> Word(size_t frames, qint16 level) {
    return std::make_shared<const TUtterance>(frames, level);
}

// The stream read out in pieces of step frames, as the server asks for it.
TUtterance ReadAll(TVoiceStream& stream, qint64 step = 1000) {
    TUtterance all;
    std::vector<qint16> piece{};
    piece.resize(size_t(step));
    while (!stream.Finished()) {
        const qint64 got = stream.Read(piece.data(), step);
        if (got == 0)
            break;
        all.insert(all.end(), piece.begin(), piece.begin() + got);
    }
    return all;
}

// Stretches of equal samples, as (level, frames).
QList<std::pair<int, qint64>> Runs(const TUtterance& pcm) {
    QList<std::pair<int, qint64>> runs;
    for (qint16 s : pcm) {
        if (runs.isEmpty() || runs.last().first != s)
            runs.append({s, 0});
        ++runs.last().second;
    }
    return runs;
}

} // namespace

class SynthesizerTest : public QObject {
    Q_OBJECT

private slots:
    // Every language the cards speak has a voice: English in Flite's, the rest in eSpeak
    // NG's. A word comes back as one spoken word: long enough to be a word, no longer than a
    // long name, and without the engines' silence before and after it.
    void everyLanguageSpeaks_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("engine");
        QTest::newRow("en") << "en"
                            << "Owl"
                            << "flite";
        QTest::newRow("en-GB") << "en-GB"
                               << "Hippo"
                               << "flite";
        QTest::newRow("de") << "de"
                            << "Eule"
                            << "espeak-ng";
        QTest::newRow("fr") << "fr"
                            << "Éléphant"
                            << "espeak-ng";
        QTest::newRow("es") << "es"
                            << "Búho"
                            << "espeak-ng";
        QTest::newRow("it") << "it"
                            << "Gufo"
                            << "espeak-ng";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "Coruja"
                               << "espeak-ng";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Coruja"
                               << "espeak-ng";
        QTest::newRow("nl") << "nl"
                            << "Uil"
                            << "espeak-ng";
        QTest::newRow("pl") << "pl"
                            << "Sowa"
                            << "espeak-ng";
        QTest::newRow("hu") << "hu"
                            << "Bagoly"
                            << "espeak-ng";
    }
    void everyLanguageSpeaks() {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, engine);
        TSynthesizer synthesizer;
        const TUtterance said = synthesizer.Render(word, language);
        QCOMPARE(synthesizer.LastEngine(), engine);
        QVERIFY2(Seconds(said) > 0.15 && Seconds(said) < 1.3,
                 qPrintable(QString::number(Seconds(said))));
        const size_t ms20 = TSynthesizer::Rate / 50;
        QVERIFY(LoudestOf(said, 0, ms20) >= 328);
        QVERIFY(LoudestOf(said, said.size() - 3 * ms20, 3 * ms20) >= 328);
        QVERIFY(LoudestOf(said, 0, said.size()) > 3000);
    }

    // English without Flite falls back on eSpeak NG; without any engine, or for a language
    // no engine speaks, nothing is said and the reason is one line on stderr, once.
    void missingEnginesAreSilent_data() {
        QTest::addColumn<QString>("espeak");
        QTest::addColumn<QString>("flite");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("complaint");
        const QString espeak = TSpeechLibraries().Espeak, flite = TSpeechLibraries().Flite;
        const QString none = QStringLiteral("libtumbalo-no-such-engine.so.1");
        QTest::newRow("no Flite: English in eSpeak") << espeak << none << "en"
                                                     << "espeak-ng"
                                                     << "";
        QTest::newRow("no engine at all") << none << none << "en"
                                          << ""
                                          << "eSpeak NG cannot be loaded";
        QTest::newRow("no eSpeak: German silent") << none << flite << "de"
                                                  << ""
                                                  << "eSpeak NG cannot be loaded";
        QTest::newRow("no eSpeak: English in Flite") << none << flite << "en"
                                                     << "flite"
                                                     << "";
        QTest::newRow("a language without a voice") << espeak << flite << "tlh"
                                                    << ""
                                                    << "no voice for the language \"tlh\"";
        QTest::newRow("not eSpeak at all") << "libpulse.so.0" << none << "de"
                                           << ""
                                           << "is not eSpeak NG";
    }
    void missingEnginesAreSilent() {
        QFETCH(QString, espeak);
        QFETCH(QString, flite);
        QFETCH(QString, language);
        QFETCH(QString, engine);
        QFETCH(QString, complaint);
        TStderr err;
        TSynthesizer synthesizer({espeak, flite, TSpeechLibraries().FliteVoice});
        const TUtterance first = synthesizer.Render(QStringLiteral("Owl"), language);
        QCOMPARE(synthesizer.LastEngine(), engine);
        const TUtterance second = synthesizer.Render(QStringLiteral("Cat"), language);
        QCOMPARE(first.empty(), engine.isEmpty());
        QCOMPARE(second.empty(), engine.isEmpty());
        const QStringList lines = err.Lines();
        if (complaint.isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith(QLatin1String("tumbalo: no spoken names: ")) &&
                         lines[0].contains(complaint),
                     qPrintable(lines[0]));
        }
    }

    // A language without a voice, asked for again and again, is one line on stderr, and the
    // languages that have one go on speaking.
    void aLanguageWithoutAVoiceComplainsOnce() {
        TStderr err;
        TSynthesizer synthesizer;
        const TUtterance german = synthesizer.Render(QStringLiteral("Eule"), QStringLiteral("de"));
        QVERIFY(!german.empty());
        for (int i = 0; i < 3; ++i)
            QVERIFY(synthesizer.Render(QStringLiteral("Eule"), QStringLiteral("tlh")).empty());
        const TUtterance again = synthesizer.Render(QStringLiteral("Eule"), QStringLiteral("de"));
        QVERIFY(std::abs(qint64(again.size()) - qint64(german.size())) <
                qint64(german.size()) / 20);
        QCOMPARE(err.Lines().size(), 1);
    }

    // The quiet around a word is cut to a few milliseconds and the rest resampled: 0.2 s of
    // silence, 0.5 s of sound and 0.3 s of silence at 16 kHz become 10 ms + 0.5 s + 40 ms.
    void trimmedAndResampled() {
        std::vector<qint16> pcm(16000, 0);
        for (int i = 3200; i < 11200; ++i)
            pcm[size_t(i)] = qint16(i % 2 ? 8000 : -8000);
        const TUtterance said = Trimmed(pcm.data(), pcm.size(), 16000);
        const qint64 expected = TSynthesizer::Rate * 55 / 100;
        QVERIFY2(std::abs(qint64(said.size()) - expected) <= 2,
                 qPrintable(QString::number(said.size())));
        QCOMPARE(LoudestOf(said, 0, TSynthesizer::Rate / 100 - 2), 0);
        QVERIFY(LoudestOf(said, TSynthesizer::Rate / 100 + 2, 10) > 0);
        const std::vector<qint16> silence(1000, 100);
        QVERIFY(Trimmed(silence.data(), silence.size(), 22050).empty());
        QVERIFY(Trimmed(nullptr, 0, 22050).empty());
    }

    // The stream says each word in full, in order: a lead of silence, the words with a pause
    // between them, and a tail; read in any size of piece.
    void streamStringsWordsTogether_data() {
        QTest::addColumn<qint64>("step");
        QTest::newRow("one frame at a time") << qint64(1);
        QTest::newRow("a server's piece") << qint64(2205);
        QTest::newRow("all at once") << qint64(100000);
    }
    void streamStringsWordsTogether() {
        QFETCH(qint64, step);
        TVoiceStream stream;
        QVERIFY(stream.Finished());
        stream.Append(Word(500, 7));
        stream.Append(Word(300, 9));
        stream.Append(Word(0, 5)); // an empty word is no word
        QCOMPARE(stream.LastWordEnd(),
                 TVoiceStream::LeadFrames + 500 + TVoiceStream::GapFrames + 300);
        const auto runs = Runs(ReadAll(stream, step));
        const QList<std::pair<int, qint64>> expected = {{0, TVoiceStream::LeadFrames},
                                                        {7, 500},
                                                        {0, TVoiceStream::GapFrames},
                                                        {9, 300},
                                                        {0, TVoiceStream::TailFrames}};
        QCOMPARE(runs, expected);
        QVERIFY(stream.Finished());
    }

    // A word that comes while the stream plays its tail, or right after the last word,
    // follows after a pause counted from there; one after the end starts afresh.
    void lateWordsFollowAfterAPause_data() {
        QTest::addColumn<qint64>("readBefore"); // frames read when the second word comes
        QTest::addColumn<qint64>("silenceBetween");
        const qint64 firstEnd = TVoiceStream::LeadFrames + 400;
        QTest::newRow("right after the word") << firstEnd << qint64(TVoiceStream::GapFrames);
        QTest::newRow("in the tail") << firstEnd + 1000 << qint64(1000 + TVoiceStream::GapFrames);
    }
    void lateWordsFollowAfterAPause() {
        QFETCH(qint64, readBefore);
        QFETCH(qint64, silenceBetween);
        TVoiceStream stream;
        stream.Append(Word(400, 3));
        std::vector<qint16> piece{};
        piece.resize(size_t(readBefore));
        QCOMPARE(stream.Read(piece.data(), readBefore), readBefore);
        stream.Append(Word(200, 4));
        QCOMPARE(stream.LastWordEnd(), readBefore + TVoiceStream::GapFrames + 200);
        TUtterance all(piece.begin(), piece.end());
        const TUtterance rest = ReadAll(stream);
        all.insert(all.end(), rest.begin(), rest.end());
        const QList<std::pair<int, qint64>> expected = {{0, TVoiceStream::LeadFrames},
                                                        {3, 400},
                                                        {0, silenceBetween},
                                                        {4, 200},
                                                        {0, TVoiceStream::TailFrames}};
        QCOMPARE(Runs(all), expected);
    }

    void afterTheEndAWordStartsAfresh() {
        TVoiceStream stream;
        stream.Append(Word(100, 2));
        ReadAll(stream);
        QVERIFY(stream.Finished());
        stream.Clear();
        stream.Append(Word(100, 6));
        QCOMPARE(Runs(ReadAll(stream)).first(),
                 std::make_pair(0, qint64(TVoiceStream::LeadFrames)));
    }
};

QTEST_GUILESS_MAIN(SynthesizerTest)
#include "tst_synthesizer.moc"
