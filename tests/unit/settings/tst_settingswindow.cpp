// The grown-ups' settings window: how it opens, what OK and Cancel leave behind, a
// homepage that no way of pressing reaches once it is turned off, and the languages.
#include "media/CardWord.h"
#include "media/Skins.h"
#include "toolkit/BitmapList.h"
#include "toolkit/Translations.h"
#include "unit/keys/KeyFixture.h"
#include "windows/Commands.h"
#include "windows/Form10.h"
#include "windows/Form2.h"
#include "windows/Form9.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>

namespace {

QByteArray SettingsFile(const TFreshConfig& config) {
    QFile file(config.Path() + QStringLiteral("/Quarnhelm/Tumbalo.conf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Press(QObject* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class SettingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every way in opens the same window, with the countdown standing still until it
    // closes, however it closes.
    void OpensByButtonShortcutAndScreenReader_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("answer");
        for (const char* way : {"click", "shortcut", "tab and enter", "screen reader"}) {
            QTest::addRow("%s, OK", way) << way << int(Toolkit::mrOk);
            QTest::addRow("%s, closed", way) << way << 0;
        }
    }
    void OpensByButtonShortcutAndScreenReader() {
        QFETCH(QString, way);
        QFETCH(int, answer);
        TKeyFixture f;
        QVERIFY(f.Active);
        f.Game().Timer1On();
        bool shown = false, timerStood = false;
        WhenShown(Form10, [&] {
            shown = true;
            timerStood = !f.Game().Timer1Running();
            if (answer)
                QTest::mouseClick(Form10->Button2, Qt::LeftButton);
            else
                Form10->close();
        });
        if (way == "click") {
            QTest::mouseClick(f.Window(), Qt::LeftButton, {},
                              f.Form->SettingsButton->geometry().center());
        } else if (way == "shortcut") {
            f.Key(Qt::Key_Comma, Qt::ControlModifier);
        } else if (way == "tab and enter") {
            f.Key(Qt::Key_Tab);
            QCOMPARE(f.Form->focusWidget(), f.Form->SettingsButton);
            f.Key(Qt::Key_Return);
        } else {
            QCOMPARE(QAccessible::queryAccessibleInterface(f.Form->SettingsButton)
                         ->text(QAccessible::Name),
                     "Settings for grown-ups");
            Press(f.Form->SettingsButton);
        }
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!Form10->isVisible());
        QVERIFY(timerStood);
        QVERIFY(f.Game().Timer1Running());
    }

    // The window from the keyboard alone: the first choice has the focus, the arrows
    // choose within a row, Tab goes on to the next row, Enter on OK stores.
    void FromTheKeyboard() {
        TKeyFixture f;
        QVERIFY(f.Active);
        bool done = false;
        WhenShown(Form10, [&] {
            QWindow* dialog = Form10->windowHandle();
            QCOMPARE(Form10->focusWidget(), Form10->Choice(BoardSizeSetting, "12"));
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(Form10->Choice(BoardSizeSetting, "12")->isChecked());
            QTest::keyClick(dialog, Qt::Key_Right);
            QVERIFY(Form10->Choice(BoardSizeSetting, "24")->isChecked());
            QTest::keyClick(dialog, Qt::Key_Tab);
            QVERIFY(Form10->focusWidget()->objectName().startsWith("Homepage"));
            QTest::keyClick(dialog, Qt::Key_Right);
            QVERIFY(Form10->Choice(HomepageSetting, "0")->isChecked());
            QTest::keyClick(dialog, Qt::Key_Tab);
            QCOMPARE(Form10->focusWidget(), Form10->Choice(SayNamesSetting, "1"));
            QTest::keyClick(dialog, Qt::Key_Return);
            QVERIFY(Form10->Choice(SayNamesSetting, "1")->isChecked());
            QTest::keyClick(dialog, Qt::Key_Tab);
            QVERIFY(Form10->focusWidget()->objectName().startsWith("Players"));
            // The owl's memory and the second name are not offered to one player.
            QTest::keyClick(dialog, Qt::Key_Tab);
            QCOMPARE(Form10->focusWidget(), Form10->List(LanguageSetting));
            // In a list the arrows choose, Tab goes on.
            QTest::keyClick(dialog, Qt::Key_Down);
            QCOMPARE(Form10->List(LanguageSetting)->currentIndex(), 1);
            QTest::keyClick(dialog, Qt::Key_Tab);
            QCOMPARE(Form10->focusWidget(), Form10->List(CardLanguageSetting));
            QTest::keyClick(dialog, Qt::Key_Tab);
            QCOMPARE(Form10->focusWidget(), Form10->FirstName);
            QTest::keyClick(dialog, Qt::Key_Tab);
            QCOMPARE(Form10->focusWidget(), Form10->Button2);
            QTest::keyClick(dialog, Qt::Key_Return);
            done = true;
        });
        f.Key(Qt::Key_Comma, Qt::ControlModifier);
        QTRY_VERIFY(done);
        QCOMPARE(f.Form->Board->Count(), 24);
        QVERIFY(f.Form->LMDMMButton2->isHidden());
        const QByteArray stored = SettingsFile(f.Config);
        QVERIFY2(stored.contains("Cards=24") && stored.contains("Homepage=0") &&
                     stored.contains("SayNames=1") && stored.contains("Language=en\n"),
                 stored.constData());
    }

    // Every row has its room: each control lies wholly on the window's shape, where a
    // click reaches it, and no two controls share a pixel.
    void EveryControlHasItsRoom() {
        TKeyFixture f;
        QVERIFY(f.Active);
        QList<QWidget*> controls;
        QRegion shape;
        WhenShown(Form10, [&] {
            shape = Form10->CoolForm1->Shape();
            for (QWidget* child : Form10->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && child != Form10->CoolForm1)
                    controls << child;
            Form10->close();
        });
        f.Key(Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(!shape.isEmpty());
        // Each row's label and its choices (or its list), both names with their labels,
        // both buttons.
        qsizetype expected = 4 + 2;
        for (const TSettingsRow& row : SettingsRows())
            expected += 1 + (row.List ? 1 : row.Captions.size());
        QCOMPARE(controls.size(), expected);
        for (QWidget* a : controls) {
            QVERIFY2(shape.intersected(a->geometry()) == QRegion(a->geometry()),
                     qPrintable(a->objectName()));
            for (QWidget* b : controls)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QStringLiteral(" on ") + b->objectName()));
        }
    }

    // Cancel leaves the choices in effect and the file as they were; OK stores every
    // row at once, and a new start finds them.
    void CancelChangesNothingAndOkStores() {
        TKeyFixture f;
        QVERIFY(f.Active);
        const auto choose = [](int answer) {
            WhenShown(Form10, [answer] {
                QTest::mouseClick(Form10->Choice(BoardSizeSetting, "12"), Qt::LeftButton);
                QTest::mouseClick(Form10->Choice(HomepageSetting, "0"), Qt::LeftButton);
                QTest::mouseClick(answer == Toolkit::mrOk ? Form10->Button2 : Form10->Button1,
                                  Qt::LeftButton);
            });
        };
        choose(Toolkit::mrCancel);
        f.Form->SettingsButtonClick();
        QCOMPARE(SettingsFile(f.Config), QByteArray());
        QCOMPARE(f.Form->Settings.BoardSize(), 48);
        QVERIFY(f.Form->Settings.HomepageAllowed());
        QVERIFY(!f.Form->LMDMMButton2->isHidden());
        // Opened again, it shows what is in effect, not what was cancelled.
        bool showsInEffect = false;
        WhenShown(Form10, [&] {
            showsInEffect = Form10->Choice(BoardSizeSetting, "48")->isChecked() &&
                            Form10->Choice(HomepageSetting, "1")->isChecked();
            Form10->close();
        });
        f.Form->SettingsButtonClick();
        QVERIFY(showsInEffect);

        choose(Toolkit::mrOk);
        f.Form->SettingsButtonClick();
        const QByteArray stored = SettingsFile(f.Config);
        QVERIFY2(stored.contains("Cards=12") && stored.contains("Homepage=0"), stored.constData());
        QCOMPARE(f.Form->Settings.BoardSize(), 12);
        QVERIFY(f.Form->LMDMMButton2->isHidden());

        const auto again = CreateWindows();
        QCOMPARE(again->Settings.BoardSize(), 12);
        QVERIFY(!again->Settings.HomepageAllowed());
        QVERIFY(again->LMDMMButton2->isHidden());
    }

    // A size chosen on a fresh board deals it at once; chosen during a round, it asks
    // first: Resume keeps the round, and the next round comes on the new board.
    void BoardSizeFromTheWindow() {
        TKeyFixture f;
        QVERIFY(f.Active);
        const auto choose = [](const char* cards) {
            WhenShown(Form10, [cards] {
                QTest::mouseClick(Form10->Choice(BoardSizeSetting, cards), Qt::LeftButton);
                QTest::mouseClick(Form10->Button2, Qt::LeftButton);
            });
        };
        int asked = 0;
        const auto answer = [&asked](int result) {
            WhenShown(Form9, [&asked, result] {
                ++asked;
                Form9->SetModalResult(result);
            });
        };
        choose("12");
        f.Form->SettingsButtonClick();
        QCOMPARE(asked, 0);
        QCOMPARE(f.Form->Board->Count(), 12);
        QCOMPARE(f.Game().Shape, (TBoardShape{3, 4}));
        QCOMPARE(f.Form->HighScoreList->Cards(), 12);
        // Twice as large, filling the felt.
        QCOMPARE(f.Card(1).geometry(), QRect(14, 14, 148, 172));
        QCOMPARE(f.Card(12).geometry().bottomRight(),
                 QPoint(14 + 3 * 156 + 147, 14 + 2 * 180 + 171));
        QCOMPARE(QAccessible::queryAccessibleInterface(&f.Card(5))->text(QAccessible::Name),
                 "Card 5 of 12, face down");

        f.Click(1);
        choose("24");
        answer(Toolkit::mrCancel); // Resume
        f.Form->SettingsButtonClick();
        QCOMPARE(asked, 1);
        QCOMPARE(f.Form->Board->Count(), 12);
        QVERIFY(f.Up(1));
        QVERIFY(SettingsFile(f.Config).contains("Cards=24"));
        answer(Toolkit::mrOk);
        f.Key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(asked, 2);
        QCOMPARE(f.Form->Board->Count(), 24);
        QCOMPARE(f.Form->HighScoreList->Cards(), 24);

        f.Click(3);
        choose("48");
        answer(Toolkit::mrOk); // New game
        f.Form->SettingsButtonClick();
        QCOMPARE(asked, 3);
        QCOMPARE(f.Form->Board->Count(), 48);
        QVERIFY(!f.Up(3));
    }

    // At start-up the stored size deals the first board and picks its table; a size
    // there is no board of is the whole board, and nothing is reported or rewritten.
    void StoredSizeAtStart_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("cards");
        QTest::newRow("12") << QByteArray("12") << 12;
        QTest::newRow("24") << QByteArray("24") << 24;
        QTest::newRow("36") << QByteArray("36") << 48;
        QTest::newRow("words") << QByteArray("twelve") << 48;
        QTest::newRow("empty") << QByteArray() << 48;
    }
    void StoredSizeAtStart() {
        QFETCH(QByteArray, stored);
        QFETCH(int, cards);
        TFreshConfig config;
        const QByteArray file = "[Settings]\nCards=" + stored + "\n";
        config.Write(file);
        QStringList reports;
        Toolkit::SetErrorReporter([&](const QString& text) { reports << text; });
        const auto form = CreateWindows();
        Toolkit::SetErrorReporter({});
        QCOMPARE(reports, QStringList());
        QCOMPARE(form->Board->Count(), cards);
        QCOMPARE(form->Game->CardsLeft, cards);
        QCOMPARE(form->HighScoreList->Cards(), cards);
        QCOMPARE(SettingsFile(config), file);
    }

    // A file that cannot be written: the report says so, and the choices stay in effect
    // for this run, as a toggled sound switch does.
    void StoreFailureKeepsTheChoices() {
        TKeyFixture f;
        QVERIFY(f.Active);
        QFile blocker(f.Config.Path() + QStringLiteral("/Quarnhelm"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
        blocker.close();
        QStringList reports;
        Toolkit::SetErrorReporter([&](const QString& text) { reports << text; });
        WhenShown(Form10, [] {
            QTest::mouseClick(Form10->Choice(BoardSizeSetting, "24"), Qt::LeftButton);
            QTest::mouseClick(Form10->Choice(HomepageSetting, "0"), Qt::LeftButton);
            QTest::mouseClick(Form10->Button2, Qt::LeftButton);
        });
        f.Form->SettingsButtonClick();
        Toolkit::SetErrorReporter({});
        QCOMPARE(reports, QStringList{QStringLiteral(
                              "Failed to create key Software\\Quarnhelm\\Tumbalo\\Settings.")});
        QCOMPARE(f.Form->Board->Count(), 24);
        QVERIFY(f.Form->LMDMMButton2->isHidden());
        QVERIFY(f.Game().Timer1Running());
    }

    // Turned off, the homepage is out of reach of the mouse, the keys and a screen
    // reader; the browser never opens.
    void HomepageOffIsOutOfReach() {
        TKeyFixture f;
        QVERIFY(f.Active);
        f.Config.Write("[Settings]\nHomepage=0\n");
        f.Form->Settings.Load(*f.Form->SettingsStore);
        f.Form->ShowHomepageButton();
        QList<QUrl> opened;
        f.Form->OpenUrl = [&opened](const QUrl& url) {
            opened << url;
            return true;
        };
        bool paused = false;
        WhenShown(Form2, [&] {
            paused = true;
            Form2->close();
        });
        QTest::mouseClick(f.Window(), Qt::LeftButton, {},
                          f.Form->LMDMMButton2->geometry().center());
        // Round the column from the board and back: no stop at the homepage.
        QList<QWidget*> stops;
        for (int i = 0; i < 8; ++i) {
            f.Key(Qt::Key_Tab);
            stops << f.Form->focusWidget();
        }
        QVERIFY(!stops.contains(f.Form->LMDMMButton2));
        QVERIFY(stops.contains(f.Form->LMDMMButton1));
        // Down from About, the last command there is, stays on About.
        f.Form->LMDMMButton1->setFocus();
        f.Key(Qt::Key_Down);
        QCOMPARE(f.Form->focusWidget(), f.Form->LMDMMButton1);
        // Not in what a screen reader is shown, and a press that reaches it anyway is idle.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.Form.get());
        for (int i = 0; i < window->childCount(); ++i)
            QVERIFY(window->child(i)->object() != f.Form->LMDMMButton2);
        Press(f.Form->LMDMMButton2);
        QTest::qWait(50);
        f.Form->Image5Click();
        QCOMPARE(opened, QList<QUrl>{});
        QVERIFY(!paused);

        // Allowed again, it works as before.
        WhenShown(Form10, [] {
            QTest::mouseClick(Form10->Choice(HomepageSetting, "1"), Qt::LeftButton);
            QTest::mouseClick(Form10->Button2, Qt::LeftButton);
        });
        f.Form->SettingsButtonClick();
        QVERIFY(!f.Form->LMDMMButton2->isHidden());
        f.Form->Image5Click();
        QCOMPARE(opened.size(), IsWebAddress(HomepageAddress()) ? 1 : 0);
        QVERIFY(paused);
    }

    // The game's language and the cards' chosen in the window: stored, in effect at once
    // (the dialogs, the settings window itself, the hints, the skin's words and the cards),
    // and shown when the window opens again. Each language's list names it in its own words.
    void LanguagesTakeEffectAtOnce_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("owl");    // on its card
        QTest::addColumn<QString>("resume"); // the pause's button
        QTest::addColumn<QString>("hint");   // of New game
        QTest::newRow("German") << "de" << QString() << "Eule"
                                << "Weiter"
                                << "Neues Spiel";
        QTest::newRow("French, English cards") << "fr"
                                               << "en"
                                               << "Owl"
                                               << "Reprendre"
                                               << "Nouvelle partie";
        QTest::newRow("Hungarian cards only") << QString() << "hu"
                                              << "Bagoly"
                                              << "Resume"
                                              << "New game";
        QTest::newRow("English chosen, Polish cards") << "en"
                                                      << "pl"
                                                      << "Sowa"
                                                      << "Resume"
                                                      << "New game";
    }
    void LanguagesTakeEffectAtOnce() {
        QFETCH(QString, game);
        QFETCH(QString, cards);
        QFETCH(QString, owl);
        QFETCH(QString, resume);
        QFETCH(QString, hint);
        TKeyFixture f;
        QVERIFY(f.Active);
        const QImage englishSkin = f.Form->CoolForm1->Picture();
        QComboBox* gameList = Form10->List(LanguageSetting);
        QVERIFY(gameList && Form10->List(CardLanguageSetting));
        QCOMPARE(gameList->itemText(2), QStringLiteral("Deutsch"));
        QCOMPARE(gameList->itemText(6), QStringLiteral("Português (Brasil)"));
        QCOMPARE(gameList->currentIndex(), 0);
        WhenShown(Form10, [&] {
            Form10->List(LanguageSetting)
                ->setCurrentIndex(int(LanguageSetting.Values.indexOf(game)));
            Form10->List(CardLanguageSetting)
                ->setCurrentIndex(int(CardLanguageSetting.Values.indexOf(cards)));
            QTest::mouseClick(Form10->Button2, Qt::LeftButton);
        });
        f.Form->SettingsButtonClick();
        const QByteArray stored = SettingsFile(f.Config);
        QVERIFY2(stored.contains("Language=" + game.toLatin1() + '\n') &&
                     stored.contains("CardLanguage=" + cards.toLatin1() + '\n'),
                 stored.constData());

        QCOMPARE(Form2->Button1->text(), resume);
        QCOMPARE(f.Form->LMDShapeHint1->Hint(f.Form->new_), hint);
        const bool english = game.isEmpty() || game == u"en";
        QCOMPARE(f.Form->CoolForm1->Picture() == englishSkin, english);
        f.Game().Cards[15].FaceUp = true;
        f.Card(15).Draw();
        const QImage blank =
            Toolkit::LoadBitmap(QStringLiteral(TUMBALO_ART_DIR "/blank/kepek/15.bmp"));
        QCOMPARE(f.Card(15).Picture(), LetteredFace(blank, owl, 1));

        bool shown = false;
        WhenShown(Form10, [&] {
            shown = true;
            QCOMPARE(Form10->List(LanguageSetting)->currentIndex(),
                     int(LanguageSetting.Values.indexOf(game)));
            QCOMPARE(Form10->List(CardLanguageSetting)->currentIndex(),
                     int(CardLanguageSetting.Values.indexOf(cards)));
            QCOMPARE(Form10->Button1->text(),
                     english ? QStringLiteral("Cancel")
                             : QCoreApplication::translate("Dialogs", "Cancel"));
            Form10->close();
        });
        f.Form->SettingsButtonClick();
        QVERIFY(shown);
        Toolkit::LoadTranslations(QStringLiteral("tumbalo"), QStringLiteral("en"));
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "tst_settingswindow.moc"
