// When the names are said, and what the game's waits become while they are.
#include "windows/Speaker.h"
#include "windows/SpeakingClock.h"

#include <QTest>

namespace {

// A voice that only notes what it was asked.
class TFakeVoice : public IVoiceOutput {
public:
    QStringList Said, Prepared;
    QString Language;
    int Hushed = 0;
    int Pending = 0;
    void Prepare(const QStringList& words, const QString& language) override {
        Prepared += words;
        Language = language;
    }
    void Say(const QString& word, const QString& language) override {
        Said << word;
        Language = language;
    }
    int PendingMs() const override { return Pending; }
    void Hush() override { ++Hushed; }
};

// A clock that notes the waits it was asked for.
class TFakeClock : public TGameClock {
public:
    QList<qint32> Waits;
    bool Running = false;
    void WaitMs(qint32 ms) override { Waits << ms; }
    void StartTicks() override { Running = true; }
    void StopTicks() override { Running = false; }
    bool Ticking() const override { return Running; }
};

QString Word(int face) {
    static const QStringList words = {"Unicorn", "Ant", "Bee", "Cat"};
    return face >= 0 && face < words.size() ? words[face] : QString();
}

} // namespace

class SpeakerTest : public QObject {
    Q_OBJECT

private slots:
    // Names are said only with the switch on, sound on and no screen reader running; the
    // unicorn's name too. Off by default: a new game says nothing and makes no voice.
    void whenNamesAreSaid_data() {
        QTest::addColumn<bool>("sayNames");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("screenReader");
        QTest::addColumn<bool>("said");
        QTest::newRow("on") << true << true << false << true;
        QTest::newRow("switch off") << false << true << false << false;
        QTest::newRow("sound off") << true << false << false << false;
        QTest::newRow("screen reader running") << true << true << true << false;
    }
    void whenNamesAreSaid() {
        QFETCH(bool, sayNames);
        QFETCH(bool, soundOn);
        QFETCH(bool, screenReader);
        QFETCH(bool, said);
        TFakeVoice voice;
        int made = 0;
        TSpeaker speaker([&]() -> IVoiceOutput* {
            ++made;
            return &voice;
        });
        speaker.SetWords(QStringLiteral("de"), Word, 4);
        speaker.SetSoundOn(soundOn);
        speaker.SetScreenReader(screenReader);
        speaker.SetSayNames(sayNames);
        speaker.CardTurnedUp(3);
        speaker.CardTurnedUp(0);
        QCOMPARE(voice.Said, said ? QStringList({"Cat!", "Unicorn!"}) : QStringList());
        if (said) {
            QCOMPARE(voice.Prepared, QStringList({"Unicorn!", "Ant!", "Bee!", "Cat!"}));
            QCOMPARE(voice.Language, QStringLiteral("de"));
        } else {
            QCOMPARE(made, 0);
            QVERIFY(voice.Prepared.isEmpty());
        }
    }

    void offByDefault() {
        TFakeVoice voice;
        TSpeaker speaker([&] { return &voice; });
        speaker.SetWords(QStringLiteral("en"), Word, 4);
        speaker.CardTurnedUp(1);
        QVERIFY(!speaker.SayNames());
        QVERIFY(voice.Said.isEmpty());
    }

    // Turning sound off, the switch off, or a screen reader starting stops the name being
    // said; switching back says the next card again.
    void switchingOffHushes_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("sound") << 0;
        QTest::newRow("switch") << 1;
        QTest::newRow("screen reader") << 2;
    }
    void switchingOffHushes() {
        QFETCH(int, which);
        TFakeVoice voice;
        TSpeaker speaker([&] { return &voice; });
        speaker.SetWords(QStringLiteral("en"), Word, 4);
        speaker.SetSayNames(true);
        speaker.CardTurnedUp(1);
        auto set = [&](bool speaking) {
            if (which == 0)
                speaker.SetSoundOn(speaking);
            else if (which == 1)
                speaker.SetSayNames(speaking);
            else
                speaker.SetScreenReader(!speaking);
        };
        set(false);
        QCOMPARE(voice.Hushed, 1);
        speaker.CardTurnedUp(2);
        set(true);
        speaker.CardTurnedUp(3);
        QCOMPARE(voice.Said, QStringList({"Ant!", "Cat!"}));
    }

    // No sound module yet: nothing is said and nothing fails; the cards turned meanwhile
    // are said once it is in, before the next card. Once it has come without a voice, the
    // cards turned are not kept for later.
    void noVoiceYet() {
        TFakeVoice voice;
        IVoiceOutput* available = nullptr;
        TSpeaker speaker([&] { return available; });
        speaker.SetWords(QStringLiteral("en"), Word, 4);
        speaker.SetSayNames(true);
        speaker.CardTurnedUp(1);
        speaker.CardTurnedUp(3);
        QCOMPARE(speaker.WaitMs(500), 500);
        available = &voice;
        speaker.VoiceCame();
        QCOMPARE(voice.Said, (QStringList{"Ant!", "Cat!"}));
        speaker.CardTurnedUp(2);
        QCOMPARE(voice.Said, (QStringList{"Ant!", "Cat!", "Bee!"}));
        QCOMPARE(voice.Prepared.size(), 4);

        TFakeVoice later;
        IVoiceOutput* none = nullptr;
        TSpeaker silent([&] { return none; });
        silent.SetWords(QStringLiteral("en"), Word, 4);
        silent.SetSayNames(true);
        silent.VoiceCame();
        silent.CardTurnedUp(1);
        none = &later;
        silent.VoiceCame();
        QVERIFY(later.Said.isEmpty());
    }

    // A turn's wait lasts until the last name has been heard and the clip after it has
    // begun, never less than the rules' wait; with nothing to say it is the rules' wait.
    void waitsGrowForTheName_data() {
        QTest::addColumn<bool>("speaking");
        QTest::addColumn<int>("pending");
        QTest::addColumn<int>("rules");
        QTest::addColumn<int>("expected");
        const int after = TSpeaker::AfterNameMs;
        QTest::newRow("pair, long name") << true << 700 << 500 << 700 + after;
        QTest::newRow("pair, short name") << true << 100 << 500 << 500;
        QTest::newRow("mismatch, long name") << true << 900 << 1000 << 900 + after;
        QTest::newRow("mismatch, name heard") << true << 0 << 1000 << 1000;
        QTest::newRow("not speaking") << false << 900 << 500 << 500;
    }
    void waitsGrowForTheName() {
        QFETCH(bool, speaking);
        QFETCH(int, pending);
        QFETCH(int, rules);
        QFETCH(int, expected);
        TFakeVoice voice;
        voice.Pending = pending;
        TSpeaker speaker([&] { return &voice; });
        speaker.SetWords(QStringLiteral("en"), Word, 4);
        speaker.SetSayNames(speaking);
        QCOMPARE(speaker.WaitMs(rules), expected);
    }

    // The game's clock while names may be said: its waits stretched as the speaker says,
    // its ticks and countdown those of the clock beneath.
    void speakingClockStretchesWaits() {
        TFakeVoice voice;
        TSpeaker speaker([&] { return &voice; });
        speaker.SetWords(QStringLiteral("en"), Word, 4);
        TFakeClock inner;
        TSpeakingClock clock(inner, speaker);
        int ticks = 0;
        clock.Tick = [&] { ++ticks; };
        clock.WaitMs(500);
        speaker.SetSayNames(true);
        voice.Pending = 640;
        clock.WaitMs(500);
        clock.WaitMs(1000);
        QCOMPARE(inner.Waits, QList<qint32>({500, 640 + TSpeaker::AfterNameMs, 1000}));
        inner.Tick();
        QCOMPARE(ticks, 1);
        clock.StartTicks();
        QVERIFY(inner.Running && clock.Ticking());
        clock.StopTicks();
        QVERIFY(!inner.Running && !clock.Ticking());
    }
};

QTEST_GUILESS_MAIN(SpeakerTest)
#include "tst_speaker.moc"
