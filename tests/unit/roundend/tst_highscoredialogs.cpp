// The table dialog and the name entry, each on its own.
#include "RoundFixture.h"

#include "media/Skins.h"
#include "windows/HighScoreDialogs.h"

#include <QProcess>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The table from the file's text, loaded as at start-up.
struct TTable {
    TSettingsStore Store;
    THighScoreList List{Store};
    TTable() {
        try {
            List.LoadHighScores();
        } catch (const ERegistryException&) {
        }
    }
};

// Shows the name entry for score and lets act work in it; gives EnterHighScore's error.
QString Enter(TRoundFixture& f, TTable& table, qint32 score, std::function<void()> act) {
    TRoundFixture::WhenShown(Form4, std::move(act));
    try {
        EnterHighScore(*Form4, table.Store, table.List, score);
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    Q_UNUSED(f);
    return QString();
}

QString StoredLastUser(const TRoundFixture& f) {
    QSettings stored(f.SettingsFile(), QSettings::IniFormat);
    return stored.value(QStringLiteral("Settings/Lastuser"), QStringLiteral("<missing>"))
        .toString();
}

} // namespace

class HighScoreDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty store: ten rows of the default table, each label in its place.
    void TableFromAnEmptyStore() {
        TRoundFixture f;
        TTable table;
        QTimer timer1;
        TRoundFixture::WhenShown(Form3, [] { Form3->Button1->click(); });
        ShowHighScores(*Form3, table.List, timer1);
        QCOMPARE(Form3->windowTitle(), QStringLiteral("High Scores"));
        QCOMPARE(Form3->size(), QSize(300, 300));
        for (int row = 1; row <= 10; ++row) {
            const int top = 80 + 16 * (row - 1);
            QCOMPARE(Form3->Names[row - 1]->Caption(), QStringLiteral("Quarnhelm"));
            QCOMPARE(Form3->Names[row - 1]->pos(), QPoint(72, top));
            QCOMPARE(Form3->Ranks[row - 1]->Caption(), QStringLiteral("%1.").arg(row));
            QCOMPARE(Form3->Ranks[row - 1]->pos(), QPoint(48, top));
            QCOMPARE(Form3->Scores[row - 1]->Caption(), QString::number(440 - 40 * row));
            QCOMPARE(Form3->Scores[row - 1]->pos(), QPoint(232, top));
        }
    }

    // Each board's table shows its own entries and says which board it is.
    void TableOfEachBoard_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("first");
        QTest::newRow("12") << 12 << "Small 155";
        QTest::newRow("24") << 24 << "Quarnhelm 200";
        QTest::newRow("48") << 48 << "Big 480";
    }
    void TableOfEachBoard() {
        QFETCH(int, cards);
        TRoundFixture f(QByteArrayLiteral("[HighScores]\nnev1=Big\npont1=480\n"
                                          "[HighScores12]\nnev1=Small\npont1=155\n"));
        TSettingsStore store;
        THighScoreList list(store, cards);
        list.LoadHighScores();
        QTimer timer1;
        TRoundFixture::WhenShown(Form3, [] { Form3->Button1->click(); });
        ShowHighScores(*Form3, list, timer1);
        QTEST(Form3->Names[0]->Caption() + ' ' + Form3->Scores[0]->Caption(), "first");
        QCOMPARE(Form3->Board->Caption(), QStringLiteral("%1 cards").arg(cards));
        // Beside the button, clear of it and of the last row.
        QVERIFY(!Form3->Board->geometry().intersects(Form3->Button1->geometry()));
        QVERIFY(Form3->Board->geometry().top() > Form3->Scores[9]->geometry().bottom());
    }

    // A name of wide letters is cut at 150 pixels: nothing of it reaches the score
    // column, which stays in place. A negative score keeps its sign.
    void LongNamesAndNegativeScores() {
        TRoundFixture f(
            QByteArrayLiteral("[HighScores]\nnev1=WWWWWWWWWWWWWWW\npont1=900\n"
                              "nev2=\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34"
                              "\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34\\x6c34"
                              "\\x6c34\\x6c34\\x6c34\\x6c34\npont2=800\n"
                              "nev10=Minus\npont10=-40\n"));
        TTable table;
        QTimer timer1;
        QImage shown;
        TRoundFixture::WhenShown(Form3, [&shown] {
            shown = Form3->grab().toImage().convertToFormat(QImage::Format_RGB32);
            Form3->Button1->click();
        });
        ShowHighScores(*Form3, table.List, timer1);
        QCOMPARE(Form3->Names[0]->Caption(), QStringLiteral("WWWWWWWWWWWWWWW"));
        QCOMPARE(Form3->Names[0]->geometry(), QRect(72, 80, TForm3::NameWidth, 16));
        QCOMPARE(Form3->Names[1]->width(), TForm3::NameWidth);
        QCOMPARE(Form3->Scores[0]->pos(), QPoint(232, 80));
        QCOMPARE(Form3->Scores[9]->Caption(), QStringLiteral("-40"));
        QCOMPARE(Form3->Names[9]->Caption(), QStringLiteral("Minus"));
        // Between the cut and the score column only the skin shows.
        const QImage skin = SkinPicture(TSkinId::Scores).convertToFormat(QImage::Format_RGB32);
        for (int y = 80; y < 80 + 2 * 16; ++y)
            for (int x = 72 + TForm3::NameWidth; x < 232; ++x)
                QCOMPARE(shown.pixel(x, y), skin.pixel(x, y));
        // And the name did draw up to the cut.
        bool drawnNearCut = false;
        for (int y = 80; y < 96; ++y)
            for (int x = 72 + TForm3::NameWidth - 12; x < 72 + TForm3::NameWidth; ++x)
                drawnNearCut |= shown.pixel(x, y) != skin.pixel(x, y);
        QVERIFY(drawnNearCut);
    }

    // The countdown stands still while the table is open, and runs again only when it
    // is closed with its button.
    void TableTimerRule_data() {
        QTest::addColumn<int>("close");
        QTest::addColumn<bool>("running");
        QTest::newRow("Continue playing") << 0 << true;
        QTest::newRow("close command") << 1 << false;
    }
    void TableTimerRule() {
        QFETCH(int, close);
        QFETCH(bool, running);
        TRoundFixture f;
        TTable table;
        QTimer timer1;
        timer1.start(1000);
        bool stoppedWhileOpen = false, escapeIgnored = false;
        TRoundFixture::WhenShown(Form3, [&] {
            stoppedWhileOpen = !timer1.isActive();
            TRoundFixture::Key(Form3, Qt::Key_Escape);
            QCoreApplication::processEvents();
            escapeIgnored = Form3->isVisible();
            if (close == 0)
                Form3->Button1->click();
            else
                TRoundFixture::CloseCommand(Form3);
        });
        ShowHighScores(*Form3, table.List, timer1);
        QVERIFY(stoppedWhileOpen);
        QVERIFY(escapeIgnored);
        QCOMPARE(timer1.isActive(), running);
        QVERIFY(!Form3->isVisible());
    }

    // The entry opens with the score and the last name, all of it selected, so typing
    // replaces it; OK stores the name and enters the score.
    void NameEntryFirstTime() {
        TRoundFixture f;
        TTable table;
        QString shownName, selected, score;
        QPoint scorePlace;
        Enter(f, table, 7, [&] {
            shownName = Form4->Edit1->text();
            selected = Form4->Edit1->selectedText();
            score = Form4->RxLabel1->Caption();
            scorePlace = Form4->RxLabel1->pos();
            TRoundFixture::Type(
                Form4, {QStringLiteral("Z"), QStringLiteral("o"), QStringLiteral("\u00eb")});
            Form4->Button1->click();
        });
        QCOMPARE(shownName, QStringLiteral("Anonymous"));
        QCOMPARE(selected, QStringLiteral("Anonymous"));
        QCOMPARE(score, QStringLiteral("7"));
        QCOMPARE(scorePlace, QPoint(191, 55));
        QCOMPARE(StoredLastUser(f), QStringLiteral("Zo\u00eb"));
        QCOMPARE(table.List.Entry(10).Nev, QStringLiteral("Zo\u00eb"));
        QCOMPARE(table.List.Entry(10).Pont, 7);
    }

    // Typing stops at 15 characters as a reader counts them; a longer stored name is
    // shown and kept whole.
    void TypingLimit_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("expected");
        QStringList sixteen;
        for (int i = 0; i < 16; ++i)
            sixteen.append(QString(QChar(u'a' + i)));
        QTest::newRow("16th letter refused")
            << QString() << sixteen << QStringLiteral("abcdefghijklmno");
        QStringList emoji(16, QStringLiteral("\U0001F984"));
        QTest::newRow("emoji count once")
            << QString() << emoji << QStringList(15, QStringLiteral("\U0001F984")).join(QString());
        // An e with a combining accent is one character, its accent never refused.
        QStringList accented;
        for (int i = 0; i < 15; ++i)
            accented << QStringLiteral("e") << QStringLiteral("\u0301");
        accented << QStringLiteral("x");
        QTest::newRow("combining accents")
            << QString() << accented << QStringList(15, QStringLiteral("e\u0301")).join(QString());
        const QString forty = QStringLiteral("Abcdefghij").repeated(4);
        QTest::newRow("long stored name kept") << forty << QStringList() << forty;
        QTest::newRow("long stored name not lengthened")
            << forty << QStringList{QStringLiteral("x")} << forty;
    }
    void TypingLimit() {
        QFETCH(QString, stored);
        QFETCH(QStringList, typed);
        QFETCH(QString, expected);
        TRoundFixture f;
        if (!stored.isNull()) {
            TSettingsStore store;
            store.WriteText(SettingsSection, QStringLiteral("Lastuser"), stored);
        }
        TTable table;
        QString shown;
        Enter(f, table, 30, [&] {
            shown = Form4->Edit1->text();
            // Typed into an empty box, or after a stored name.
            if (stored.isNull())
                Form4->Edit1->clear();
            else
                Form4->Edit1->end(false);
            TRoundFixture::Type(Form4, typed);
            Form4->Button1->click();
        });
        if (!stored.isNull())
            QCOMPARE(shown, stored);
        QCOMPARE(StoredLastUser(f), expected);
        QCOMPARE(table.List.Entry(10).Nev, expected);
    }

    // An empty name is stored as empty, and the next entry opens with it.
    void EmptyName() {
        TRoundFixture f;
        TTable table;
        Enter(f, table, 30, [] {
            Form4->Edit1->clear();
            Form4->Button1->click();
        });
        QCOMPARE(StoredLastUser(f), QString());
        QCOMPARE(table.List.Entry(10).Nev, QString());
        QString shown = QStringLiteral("unset");
        Enter(f, table, 30, [&] {
            shown = Form4->Edit1->text();
            TRoundFixture::CloseCommand(Form4);
        });
        QCOMPARE(shown, QString());
    }

    // Enter and Escape in the edit box do not close the entry; only OK does.
    void EnterAndEscapeDoNotClose() {
        TRoundFixture f;
        TTable table;
        bool stillOpen = false;
        Enter(f, table, 100, [&] {
            TRoundFixture::Key(Form4, Qt::Key_Return);
            TRoundFixture::Key(Form4, Qt::Key_Enter);
            TRoundFixture::Key(Form4, Qt::Key_Escape);
            QCoreApplication::processEvents();
            stillOpen = Form4->isVisible() && Form4->ModalResult() == Toolkit::mrNone;
            TRoundFixture::CloseCommand(Form4);
        });
        QVERIFY(stillOpen);
        QCOMPARE(StoredLastUser(f), QStringLiteral("<missing>"));
        QCOMPARE(table.List.Entry(10).Pont, 40);
    }

    // The box's text is selected whenever it gets the focus from the keyboard, not when
    // it is clicked.
    void SelectedOnKeyboardFocus() {
        TRoundFixture f;
        TTable table;
        QString afterTab, afterClick;
        Enter(f, table, 100, [&] {
            Form4->Button1->setFocus(Qt::TabFocusReason);
            TRoundFixture::Key(Form4, Qt::Key_Backtab, Qt::ShiftModifier);
            afterTab = Form4->Edit1->selectedText();
            Form4->Button1->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(Form4->windowHandle(), Qt::LeftButton, {},
                              Form4->Edit1->geometry().center());
            afterClick = Form4->Edit1->selectedText();
            TRoundFixture::CloseCommand(Form4);
        });
        QCOMPARE(afterTab, QStringLiteral("Anonymous"));
        QCOMPARE(afterClick, QString());
    }

    // A name in any alphabet goes into the store and comes back from it as typed.
    void NamesInAnyAlphabet_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("Greek") << QStringList{QStringLiteral("\u03a9"), QStringLiteral("\u03bc"),
                                              QStringLiteral("\u03ad")};
        QTest::newRow("Cyrillic") << QStringList{QStringLiteral("\u0416"), QStringLiteral("\u0435"),
                                                 QStringLiteral("\u043d\u044f")};
        QTest::newRow("CJK") << QStringList{QStringLiteral("\u82b1"), QStringLiteral("\u5b50")};
        QTest::newRow("Arabic") << QStringList{QStringLiteral("\u0644"), QStringLiteral("\u064a"),
                                               QStringLiteral("\u0644")};
        QTest::newRow("emoji and quotes")
            << QStringList{QStringLiteral("\U0001F984"), QStringLiteral("\""), QStringLiteral("="),
                           QStringLiteral("["), QStringLiteral(";")};
    }
    void NamesInAnyAlphabet() {
        QFETCH(QStringList, typed);
        const QString name = typed.join(QString());
        TRoundFixture f;
        {
            TTable table;
            Enter(f, table, 450, [&] {
                TRoundFixture::Type(Form4, typed);
                Form4->Button1->click();
            });
        }
        TTable reloaded;
        QCOMPARE(reloaded.List.Entry(1).Nev, name);
        QCOMPARE(reloaded.List.Entry(1).Pont, 450);
        QCOMPARE(reloaded.Store.ReadText(SettingsSection, QStringLiteral("Lastuser"), {}), name);
    }

    // A settings file that can be read but not written still gives its table: the
    // family's scores do not vanish because the file was made read-only.
    void ReadOnlyFileKeepsItsTable() {
        TRoundFixture f(TableOf({500, 480, 460, 440, 420, 400, 380, 360, 340, 320}));
        QVERIFY(QFile::setPermissions(f.SettingsFile(),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(f.Config->Path() + QStringLiteral("/Quarnhelm"),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(f.Config->Path(), QFile::ReadOwner | QFile::ExeOwner |
                                                            QFile::ReadGroup | QFile::ExeGroup |
                                                            QFile::ReadOther | QFile::ExeOther));
        QProcess reader;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), f.Config->Path());
        reader.setProcessEnvironment(env);
        // Root writes anything: the reader runs as an ordinary user, for whom the file is
        // read-only.
        if (geteuid() == 0)
            reader.setChildProcessModifier([] {
                const gid_t nobody = 65534;
                if (setgroups(1, &nobody) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
                    _exit(3);
            });
        reader.start(QStringLiteral(TABLE_READER), {});
        QVERIFY(reader.waitForFinished(20000));
        QCOMPARE(reader.exitCode(), 0);
        const QStringList lines =
            QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Player1=500"));
        QCOMPARE(lines.value(9), QStringLiteral("Player10=320"));
        QFile::setPermissions(f.Config->Path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(f.Config->Path() + QStringLiteral("/Quarnhelm"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(HighScoreDialogsTest)
#include "tst_highscoredialogs.moc"
