// The windows in every language: a German desktop gets German dialogs, English stays as
// it is, and no text leaves its dialog, runs into its neighbour or is cut by its button.
#include "game/CardNames.h"
#include "game/Game.h"
#include "media/CardWord.h"
#include "media/SkinWords.h"
#include "media/Skins.h"
#include "scores/ERegistryException.h"
#include "toolkit/AboutMemo.h"
#include "toolkit/BitmapList.h"
#include "toolkit/ChoiceButton.h"
#include "toolkit/EditBox.h"
#include "toolkit/Translations.h"
#include "windows/BoardAccessible.h"
#include "windows/Form10.h"
#include "windows/Form11.h"
#include "windows/Form2.h"
#include "windows/Form3.h"
#include "windows/Form4.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form9.h"
#include "windows/NoBrowserDialog.h"
#include "windows/Windows.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

const QString Program = QStringLiteral("tumbalo");
const QString Address = QStringLiteral("https://quarnhelm.example/tumbalo");

// The ink of each word of a label in the dialog: its letters and their shadow.
QList<QRect> WordRects(const Toolkit::TShadowLabel& label) {
    const QFontMetrics metrics(label.font());
    QList<QRect> rects;
    int top = label.y();
    for (const QString& line : label.Lines()) {
        const int advance = metrics.horizontalAdvance(line);
        int left = 0;
        if (label.Alignment() & Qt::AlignRight)
            left = label.width() - 1 - advance;
        else if (label.Alignment() & Qt::AlignHCenter)
            left = (label.width() - 1 - advance) / 2;
        qsizetype start = 0;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QRect ink = metrics.tightBoundingRect(word);
            if (!ink.isEmpty())
                rects.append(
                    ink.translated(label.x() + left + metrics.horizontalAdvance(line.left(start)),
                                   top + metrics.ascent())
                        .adjusted(0, 0, 1, 1));
            start += word.size() + 1;
        }
        top += metrics.height();
    }
    return rects;
}

// Everything wrong with one dialog's texts, one line each.
QStringList Problems(const QWidget& dialog) {
    const QString name = dialog.objectName().isEmpty()
                             ? QString::fromLatin1(dialog.metaObject()->className())
                             : dialog.objectName();
    QStringList problems;
    // The skin's rim stays clear.
    const QRect inside = dialog.rect().adjusted(8, 8, -8, -8);
    struct TTaken {
        QString Text;
        QRect Place;
        const QObject* Owner;
    };
    QList<TTaken> taken;
    for (const auto* label : dialog.findChildren<Toolkit::TShadowLabel*>()) {
        if (label->Caption().isEmpty())
            continue;
        for (const QRect& r : WordRects(*label)) {
            if (!inside.contains(r))
                problems.append(
                    QStringLiteral("%1: \"%2\" leaves the dialog").arg(name, label->Caption()));
            taken.append({label->Caption(), r, label});
        }
    }
    for (const auto* button : dialog.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->fontMetrics().horizontalAdvance(button->text()) > room.width())
            problems.append(
                QStringLiteral("%1: button \"%2\" is too narrow").arg(name, button->text()));
        taken.append({button->text(), button->geometry(), button});
    }
    // The settings' choices letter their words across the whole button.
    for (const auto* choice : dialog.findChildren<Toolkit::TChoiceButton*>()) {
        if (choice->fontMetrics().horizontalAdvance(choice->text()) > choice->width() - 4)
            problems.append(
                QStringLiteral("%1: choice \"%2\" is too narrow").arg(name, choice->text()));
        taken.append({choice->text(), choice->geometry(), choice});
    }
    for (const auto* box : dialog.findChildren<Toolkit::TEditBox*>())
        taken.append({QStringLiteral("edit box"), box->geometry(), box});
    for (qsizetype i = 0; i < taken.size(); ++i)
        for (qsizetype j = i + 1; j < taken.size(); ++j)
            if (taken[i].Owner != taken[j].Owner && taken[i].Place.intersects(taken[j].Place))
                problems.append(
                    QStringLiteral("%1: \"%2\" runs into \"%3\" (%4,%5 %6x%7; %8,%9 %10x%11)")
                        .arg(name, taken[i].Text, taken[j].Text)
                        .arg(taken[i].Place.x())
                        .arg(taken[i].Place.y())
                        .arg(taken[i].Place.width())
                        .arg(taken[i].Place.height())
                        .arg(taken[j].Place.x())
                        .arg(taken[j].Place.y())
                        .arg(taken[j].Place.width())
                        .arg(taken[j].Place.height()));
    // A word wider than the About box would be broken inside it.
    for (const auto* memo : dialog.findChildren<Toolkit::TAboutMemo*>()) {
        const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString& word : memo->Text().split(QRegularExpression(QStringLiteral("\\s+"))))
            if (memo->fontMetrics().horizontalAdvance(word) > room)
                problems.append(QStringLiteral("%1: the word \"%2\" is too wide").arg(name, word));
    }
    return problems;
}

// The main window and every dialog, made in the language loaded now, with the widest
// figures in their number labels.
struct TWindows {
    std::unique_ptr<TForm1> Main = CreateWindows();
    TNoBrowserDialog* NoBrowser = new TNoBrowserDialog(Main.get(), Address);

    TWindows() {
        Form4->RxLabel1->SetCaption(QStringLiteral("999"));
        Form5->RxLabel1->SetCaption(QStringLiteral("999"));
        Form6->RxLabel1->SetCaption(QStringLiteral("999"));
        for (int row = 0; row < TForm3::Rows; ++row) {
            Form3->Names[size_t(row)]->SetCaption(QStringLiteral("Quarnhelm"));
            Form3->Scores[size_t(row)]->SetCaption(QStringLiteral("999"));
        }
        Form11->ShowResult({QStringLiteral("Quarnhelm"), QStringLiteral("Quarnhelm")}, {999, 998});
    }
    QList<QWidget*> Dialogs() const {
        return {Form2, Form3, Form4, Form5, Form6, Form7, Form9, Form10, Form11, NoBrowser};
    }
    QString Hint(QWidget* control) const { return Main->LMDShapeHint1->Hint(control); }
};

// Every text of the dialogs lengthened by 40 %, as a long language would have it.
class TLongLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "Dialogs") != 0)
            return {};
        // Each word longer by two fifths of its letters, so lines break where they did.
        static const QRegularExpression word(QStringLiteral("\\S+"));
        const QString text = QString::fromUtf8(source);
        QString longer;
        qsizetype done = 0;
        for (const auto& match : word.globalMatch(text)) {
            longer += text.mid(done, match.capturedEnd() - done) +
                      match.captured().left((match.capturedLength() * 2 + 4) / 5).toLower();
            done = match.capturedEnd();
        }
        longer += text.mid(done);
        return longer;
    }
};

} // namespace

class WindowsLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // The desktop asks for German (main() below says so): the windows, their hints, the
    // cards' names and a settings error speak it.
    void germanDesktopGetsGermanWindows() {
        QCOMPARE(Toolkit::LoadTranslations(Program), QStringLiteral("de"));
        const TWindows w;
        TGame& game = *w.Main->Game;
        game.Cards[1].Tag = 0;
        game.Cards[1].FaceUp = true;
        const QList<std::pair<QString, QString>> seen{
            {Form2->name1->Caption(),
             QStringLiteral("Das Spiel ist PAUSIERT.\r\nMit „WEITER“ geht es weiter!")},
            {Form2->Button1->text(), QStringLiteral("Weiter")},
            {Form5->name1->Caption(),
             QStringLiteral("Hurra, du hast das Einhorn gefunden!\r\nDeine Bonuspunkte:")},
            {Form6->Button1->text(), QStringLiteral("Nochmal")},
            {Form6->Button2->text(), QStringLiteral("Beenden")},
            {Form9->Button2->text(), QStringLiteral("Neues Spiel")},
            {Form7->windowTitle(), QStringLiteral("Über das Spiel")},
            {Form7->LMDMemo1->Text().left(30), QStringLiteral("Ein Gedächtnisspiel mit Karten")},
            {Form3->Button1->text(), QStringLiteral("Weiterspielen")},
            {Form4->name1->Lines().first().trimmed(), QStringLiteral("NEUER REKORD:")},
            {Form4->Edit1->accessibleName(), QStringLiteral("Dein Name")},
            {w.NoBrowser->Message->Lines().last(), QStringLiteral("Die Homepage findest du unter")},
            {w.NoBrowser->Address->Caption(), Address},
            {w.Hint(w.Main->new_), QStringLiteral("Neues Spiel")},
            {w.Hint(w.Main->Image3), QStringLiteral("Ton an/aus")},
            {w.Hint(w.Main->SettingsButton), QStringLiteral("Einstellungen für Erwachsene")},
            {Form10->findChild<QAbstractButton*>(QStringLiteral("Players3"))->text(),
             QStringLiteral("Kind und Eule")},
            {Form10->findChild<QAbstractButton*>(QStringLiteral("Players3"))->accessibleName(),
             QStringLiteral("Spieler: Kind und Eule")},
            {Form11->Szoveg->Lines().first(), QStringLiteral("QUARNHELM HAT GEWONNEN!")},
            {Form11->Button1->text(), QStringLiteral("Nochmal")},
            {CardName(game, 1), QStringLiteral("Einhorn, aufgedeckt")},
            {CardName(game, 2), QStringLiteral("Karte 2 von 48, verdeckt")},
            {ERegistryException::SetDataFailed(QStringLiteral("nev1")).Message(),
             QStringLiteral("Die Daten für „nev1“ ließen sich nicht speichern")},
            // Names stay the program's own.
            {w.Main->windowTitle(), QStringLiteral("Tumbalo")},
            {Form7->name1->Caption(), QStringLiteral("Tumbalo v1.0")},
        };
        for (const auto& [actual, expected] : seen)
            QCOMPARE(actual, expected);
    }

    // Back in English, after German: the texts and places of the English windows.
    void englishAfterGermanIsAsBefore() {
        Toolkit::LoadTranslations(Program, QStringLiteral("de"));
        Toolkit::LoadTranslations(Program, QStringLiteral("en"));
        const TWindows w;
        QCOMPARE(Form2->name1->Caption(),
                 QStringLiteral("The game is PAUSED.\r\nClick \"RESUME\" to continue playing!"));
        QCOMPARE(Form2->name1->pos(), QPoint(34, 64));
        QCOMPARE(Form4->name1->Caption(),
                 QStringLiteral("NEW HIGH SCORE:          \r\nPlease enter your name!"));
        QCOMPARE(Form4->name1->pos(), QPoint(66, 60));
        QCOMPARE(Form4->RxLabel1->pos(), QPoint(191, 55));
        QCOMPARE(Form6->Szoveg->pos(), QPoint(90, 60));
        QCOMPARE(Form9->Button1->text(), QStringLiteral("Resume"));
        // The settings' words too, though their rows are kept for the whole run.
        QCOMPARE(Form10->findChild<QAbstractButton*>(QStringLiteral("Players3"))->text(),
                 QStringLiteral("Child and Owl"));
        QCOMPARE(Form7->LMDMemo1->Text().right(11), QStringLiteral("Have fun!\r\n"));
        QCOMPARE(w.Hint(w.Main->LMDMMButton1), QStringLiteral("About..."));
    }

    void textsFitInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es", "it", "pt_BR", "nl", "pl", "hu"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void textsFitInEveryLanguage() {
        QFETCH(QString, language);
        QCOMPARE(Toolkit::LoadTranslations(Program, language),
                 language == u"en" ? QString() : language);
        const TWindows w;
        QStringList problems;
        for (const QWidget* dialog : w.Dialogs())
            problems += Problems(*dialog);
        if (!problems.isEmpty())
            qWarning("%s", qPrintable(problems.join(u'\n')));
        QVERIFY(problems.isEmpty());
        // The score comes after the whole heading, in every language.
        QRect heading;
        for (const QRect& word : WordRects(*Form4->name1))
            if (word.top() < Form4->name1->y() + Form4->name1->fontMetrics().height())
                heading |= word;
        QVERIFY(Form4->RxLabel1->x() > heading.right() - 1);
    }

    // Every creature's word fits its card's bottom edge, at both ratios: the lettering
    // stays between the rim's columns and below the disc, and is narrowed no more than
    // keeps it easy to read (English narrows only "Kangaroo", to 95 %).
    void cardWordsFitInEveryLanguage_data() { textsFitInEveryLanguage_data(); }
    void cardWordsFitInEveryLanguage() {
        QFETCH(QString, language);
        Toolkit::LoadTranslations(Program, language);
        for (const int ratio : {1, 2}) {
            const QString sharp = ratio == 2 ? QStringLiteral("@2x") : QString();
            for (int face = 0; face < 25; ++face) {
                const QString word = FaceName(face);
                // Ten letters narrowed to three quarters still read plainly on the card.
                QVERIFY2(CardWordSqueeze(word) >= 0.75, qPrintable(word));
                const QImage blank =
                    Toolkit::LoadBitmap(QStringLiteral(TUMBALO_ART_DIR "/blank/kepek/%1%2.bmp")
                                            .arg(face, 2, 10, QLatin1Char('0'))
                                            .arg(sharp));
                QVERIFY(!blank.isNull());
                const QImage lettered = LetteredFace(blank, word, ratio);
                QRect ink;
                for (int y = 0; y < blank.height(); ++y)
                    for (int x = 0; x < blank.width(); ++x)
                        if (lettered.pixel(x, y) != blank.pixel(x, y))
                            ink |= QRect(x / ratio, y / ratio, 1, 1);
                QVERIFY2(QRect(5, 69, 64, 16).contains(ink),
                         qPrintable(QStringLiteral("%1 at ratio %2: lettered over %3,%4 %5x%6")
                                        .arg(word)
                                        .arg(ratio)
                                        .arg(ink.x())
                                        .arg(ink.y())
                                        .arg(ink.width())
                                        .arg(ink.height())));
            }
        }
    }

    // The words carved in the main window's, the table's and the settings' skins: English leaves
    // the built skins as they are; another language changes them only over the words' bare wood,
    // and letters every word there, at both ratios.
    void skinWordsInEveryLanguage_data() { textsFitInEveryLanguage_data(); }
    void skinWordsInEveryLanguage() {
        QFETCH(QString, language);
        Toolkit::LoadTranslations(Program, language);
        const QList<std::tuple<TSkinId, const char*, TWordedSkin>> skins{
            {TSkinId::Main, "main", TWordedSkin::Main},
            {TSkinId::Scores, "scores", TWordedSkin::Scores},
            {TSkinId::Settings, "settings", TWordedSkin::Settings}};
        for (const auto& [id, name, worded] : skins) {
            const QImage picture = Skin(id).Picture;
            for (const int ratio : {1, 2}) {
                const QImage shown = ratio == 1 ? picture : Toolkit::SharpPicture(picture);
                const QImage built = Toolkit::LoadBitmap(
                    QStringLiteral(TUMBALO_ART_DIR "/skins/%1%2.bmp")
                        .arg(QLatin1String(name), ratio == 2 ? QStringLiteral("@2x") : QString()));
                QCOMPARE(shown.size(), built.size());
                const QList<TSkinWord> words = SkinWords(worded);
                QList<int> changed(words.size(), 0);
                for (int y = 0; y < built.height(); ++y)
                    for (int x = 0; x < built.width(); ++x) {
                        if (shown.pixel(x, y) == built.pixel(x, y))
                            continue;
                        qsizetype in = -1;
                        for (qsizetype w = 0; w < words.size(); ++w)
                            if (words[w].Bare.contains(x / ratio, y / ratio))
                                in = w;
                        QVERIFY2(in >= 0, qPrintable(QStringLiteral("%1 at ratio %2: (%3, %4)")
                                                         .arg(QLatin1String(name))
                                                         .arg(ratio)
                                                         .arg(x)
                                                         .arg(y)));
                        ++changed[in];
                    }
                // Lettered over the bare wood, not only bared.
                const QImage bare = Toolkit::LoadBitmap(
                    QStringLiteral(":/skins/%1-bare%2.bmp")
                        .arg(QLatin1String(name), ratio == 2 ? QStringLiteral("@2x") : QString()));
                int from = 0;
                for (qsizetype w = 0; w < words.size(); ++w) {
                    QCOMPARE(changed[w] > 0, language != u"en");
                    const QRect place(words[w].Bare.topLeft() * ratio,
                                      words[w].Bare.size() * ratio);
                    int lettered = 0;
                    for (int y = 0; y < place.height(); ++y)
                        for (int x = 0; x < place.width(); ++x)
                            lettered += shown.pixel(place.left() + x, place.top() + y) !=
                                        bare.pixel(from + x, y);
                    from += place.width();
                    if (language != u"en")
                        QVERIFY2(lettered > 60 * ratio * ratio, words[w].English);
                }
            }
        }
    }

    // Texts 40 % longer than the English ones: the messages still stay inside their
    // dialogs and clear of each other, lettered smaller where they must; the buttons and
    // the About box's words too narrow for such a language are named, since their
    // translations must be kept short.
    void longerLanguageStaysInside() {
        Toolkit::LoadTranslations(Program, QStringLiteral("en"));
        TLongLanguage longer;
        QCoreApplication::installTranslator(&longer);
        const TWindows w;
        QCoreApplication::removeTranslator(&longer);
        QCOMPARE(Form2->Button1->text(), QStringLiteral("Resumeres"));
        QStringList labels, narrow;
        for (const QWidget* dialog : w.Dialogs())
            for (const QString& problem : Problems(*dialog))
                (problem.contains(QLatin1String("too")) ? narrow : labels).append(problem);
        if (!narrow.isEmpty())
            qInfo("%s", qPrintable(narrow.join(u'\n')));
        if (!labels.isEmpty())
            qWarning("%s", qPrintable(labels.join(u'\n')));
        QVERIFY(labels.isEmpty());
    }
};

int main(int argc, char** argv) {
    // A German desktop, as the session would set it; the English test environment
    // otherwise holds.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANGUAGE");
    qputenv("LANG", "de_DE.UTF-8");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    WindowsLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows.moc"
