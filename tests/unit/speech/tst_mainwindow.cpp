// The main window and the names: the stored switch, the sound switch and a running screen
// reader decide whether a turned card is said; the game's waits follow the voice.
#include "A11yStatus.h"
#include "FixedRandom.h"
#include "FreshConfig.h"
#include "game/CardNames.h"
#include "scores/GameSettings.h"
#include "toolkit/Translations.h"
#include "windows/Form1.h"
#include "windows/Form10.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// A voice that notes what it was asked to say.
class TFakeVoice : public IVoiceOutput {
public:
    QStringList Said;
    QStringList Languages; // of the words said
    int Hushed = 0;
    void Prepare(const QStringList&, const QString&) override {}
    void Say(const QString& word, const QString& language) override {
        Said << word;
        Languages << language;
    }
    int PendingMs() const override { return 0; }
    void Hush() override { ++Hushed; }
};

class TFakeOutput : public ISoundOutput {
public:
    explicit TFakeOutput(TFakeVoice& voice) : FVoice(voice) {}
    void Play(int) override {}
    void Stop() override {}
    IVoiceOutput* Voice() override { return &FVoice; }

private:
    TFakeVoice& FVoice;
};

// The main window with the settings given, dealt in order (card n pairs with card n + 24),
// waits passing fifty times faster than real time, the voice a fake.
struct TFixture {
    TFreshConfig Config;
    TFakeVoice Voice;
    std::unique_ptr<TForm1> Form;
    QTimer Waker;
    explicit TFixture(const QByteArray& settings) {
        Config.Write(settings);
        Start();
        Waker.start(2);
    }
    // The window made afresh, as after a restart.
    void Start() {
        Form.reset();
        Form = std::make_unique<TForm1>();
        Form->Game->Rng = std::make_unique<TFixedRandom>(0);
        Form->Game->Deal();
        Form->Game->Timer1Off();
        Form->Player = std::make_unique<TFakeOutput>(Voice);
        Form->ClipPlayer = [this](int n) { Form->Player->Play(n); };
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        Form->Clock.TickCount = [clock] { return quint32(clock->elapsed() * 50); };
    }
    void ClickCard(int n) {
        QTest::mouseClick(&Form->Board->Card(n), Qt::LeftButton, {}, QPoint(37, 43));
    }
    QString NameOf(int n) const {
        return CardWordsIn(Form->Settings.CardLanguage())(Form->Game->Cards[size_t(n)].Tag) +
               QLatin1Char('!');
    }
    // A mismatch (cards 2 and 3) and a pair (cards 4 and 28); the names said meanwhile.
    QStringList PlayTwoTurns() {
        Voice.Said.clear();
        Voice.Languages.clear();
        for (int n : {2, 3, 4, 28})
            ClickCard(n);
        return Voice.Said;
    }
};

// Answers the settings window once it shows: "Say the names" set to value, then OK. What
// the row showed before goes to shown.
void ChooseSayNames(const QString& value, QString* shown) {
    auto* poll = new QTimer(Form10);
    QObject::connect(poll, &QTimer::timeout, Form10, [poll, value, shown] {
        if (!Form10->isVisible())
            return;
        poll->deleteLater();
        for (const QString& v : SayNamesSetting.Values)
            if (Form10->Choice(SayNamesSetting, v)->isChecked())
                *shown = v;
        QTest::mouseClick(Form10->Choice(SayNamesSetting, value), Qt::LeftButton);
        QTest::mouseClick(Form10->Button2, Qt::LeftButton);
    });
    poll->start(10);
}

QString StoredSayNames(const TFreshConfig& config) {
    QSettings file(config.Path() + QStringLiteral("/Quarnhelm/Tumbalo.conf"), QSettings::IniFormat);
    return file.value(QStringLiteral("Settings/SayNames")).toString();
}

} // namespace

class MainWindowSpeechTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSessionBus> FBus;

private slots:
    void initTestCase() {
        // Before anything asks the session bus: the window's watch then asks this one.
        FBus = std::make_unique<TSessionBus>();
        if (FBus->Address().isEmpty())
            QSKIP("dbus-daemon is not installed");
    }
    void cleanupTestCase() { FBus.reset(); }

    // What the settings file holds decides at start-up: every turned card is said in order
    // only with SayNames stored on and sound on; off, missing or unreadable means silence.
    void storedSwitchIsHonoured_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("said");
        QTest::newRow("stored on") << QByteArray("[Settings]\nSayNames=1\n") << true;
        QTest::newRow("never stored") << QByteArray() << false;
        QTest::newRow("stored off") << QByteArray("[Settings]\nSayNames=0\n") << false;
        QTest::newRow("on, sound off") << QByteArray("[Settings]\nSayNames=1\nSound=0\n") << false;
    }
    void storedSwitchIsHonoured() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, said);
        TFixture f(settings);
        const QStringList names = {f.NameOf(2), f.NameOf(3), f.NameOf(4), f.NameOf(28)};
        QCOMPARE(f.PlayTwoTurns(), said ? names : QStringList());
        // And again after a restart.
        f.Start();
        QCOMPARE(f.PlayTwoTurns(), said ? names : QStringList());
    }

    // The names are said in the language the cards are lettered in, its words with its tag
    // (the speech engines name Brazilian Portuguese "pt-BR").
    void namesInTheCardsLanguage_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QByteArray>("cards"); // as stored; empty: the game's
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("owl");
        QTest::newRow("English") << "en" << QByteArray() << "en"
                                 << "Owl";
        QTest::newRow("German") << "de" << QByteArray() << "de"
                                << "Eule";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << QByteArray() << "pt-BR"
                                              << "Coruja";
        QTest::newRow("English cards, German game") << "de" << QByteArray("en") << "en"
                                                    << "Owl";
        QTest::newRow("Hungarian cards, Portuguese game") << "pt_BR" << QByteArray("hu") << "hu"
                                                          << "Bagoly";
    }
    void namesInTheCardsLanguage() {
        QFETCH(QString, loaded);
        QFETCH(QByteArray, cards);
        QFETCH(QString, tag);
        QFETCH(QString, owl);
        const QString program = QStringLiteral("tumbalo");
        Toolkit::LoadTranslations(program, loaded);
        const auto english = qScopeGuard([&] { Toolkit::LoadTranslations(program, "en"); });
        TFixture f("[Settings]\nSayNames=1\nCardLanguage=" + cards + "\n");
        QCOMPARE(CardWordsIn(f.Form->Settings.CardLanguage())(15), owl);
        const QStringList names = {f.NameOf(2), f.NameOf(3), f.NameOf(4), f.NameOf(28)};
        QCOMPARE(f.PlayTwoTurns(), names);
        QCOMPARE(f.Voice.Languages, QStringList(4, tag));
    }

    // "Say the names" in the grown-ups' window: off at first, stored with OK, in effect at
    // once and again after a restart; switched off the same way.
    void settingsWindowStoresTheSwitch() {
        TFixture f("");
        QString shown, before = QStringLiteral("0");
        for (const QString& value : {QStringLiteral("1"), QStringLiteral("0")}) {
            f.Form->EnsureDialogs();
            ChooseSayNames(value, &shown);
            f.Form->SettingsButtonClick();
            QCOMPARE(shown, before);
            before = value;
            QCOMPARE(StoredSayNames(f.Config), value);
            const bool on = value == QLatin1String("1");
            QCOMPARE(f.PlayTwoTurns().isEmpty(), !on);
            f.Start();
            QCOMPARE(f.PlayTwoTurns().isEmpty(), !on);
        }
    }

    // The sound button silences the names at once, and brings them back.
    void soundButtonSilencesNames() {
        TFixture f("[Settings]\nSayNames=1\n");
        f.ClickCard(2);
        QCOMPARE(f.Voice.Said.size(), 1);
        f.Form->Image3Click();
        QCOMPARE(f.Voice.Hushed, 1);
        f.ClickCard(3);
        QCOMPARE(f.Voice.Said.size(), 1);
        f.Form->Image3Click();
        f.ClickCard(4);
        QCOMPARE(f.Voice.Said, QStringList({f.NameOf(2), f.NameOf(4)}));
    }

    // While a screen reader runs the game leaves the speaking to it, from the start or
    // from the moment it starts, and speaks again once it has gone.
    void screenReaderIsNotSpokenOver() {
        TStatus status;
        QDBusConnection bus = FBus->Serve(status, QStringLiteral("reader"));
        status.Set(bus, true);
        TFixture f("[Settings]\nSayNames=1\n");
        QTest::qWait(300); // the watch's question is answered
        QCOMPARE(f.PlayTwoTurns(), QStringList());
        status.Set(bus, false);
        QTRY_VERIFY(!f.PlayTwoTurns().isEmpty());
        status.Set(bus, true);
        QTRY_COMPARE(f.Voice.Hushed, 1);
        QCOMPARE(f.PlayTwoTurns(), QStringList());
        bus.unregisterService(QStringLiteral("org.a11y.Bus"));
        QDBusConnection::disconnectFromBus(QStringLiteral("reader"));
    }
};

QTEST_MAIN(MainWindowSpeechTest)
#include "tst_mainwindow.moc"
