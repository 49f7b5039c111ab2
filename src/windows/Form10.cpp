/*
 * Builds the settings window from a table and carries the choices between its controls and the
 * stored settings. The table says what each setting is called and how its values are captioned;
 * the constructor turns each entry into a drop-down list or a group of buttons, stacked downwards,
 * and adds the two name fields. One index ties it together: a caption's position is also its list
 * index or button id and the position of its value in the setting's Values, so captions and values
 * must keep the same order. A run goes through EditSettings: fill the controls, show the window,
 * and after OK read them back and store them.
 */
#include "Form10.h"

#include "DialogParts.h"
#include "Form4.h"

#include <QCoreApplication>
#include <QFontMetrics>

// Points at the instance constructed last; null before the first and after that one is destroyed.
TForm10* Form10 = nullptr;

namespace {

// Qt hands back the source itself when no translation is found, so untranslated words appear in
// English.
QString Text(const char* source) {
    return QCoreApplication::translate("Settings", source);
}

// The rows keep their English words; they are translated when the window is made.
QString Text(const QString& source) {
    // The temporary UTF-8 bytes live until the end of this full expression, long enough for the
    // lookup to use the pointer.
    return Text(source.toUtf8().constData());
}

// Each language by its own name, so a parent finds theirs whatever the game speaks now;
// first what the setting stands for when none is chosen. In LanguageSetting's order.
QList<QString> LanguageNames(const QString& unset) {
    // The first entry is still English here and is translated later, by its position, when the
    // list is filled.
    return {unset,
            QStringLiteral("English"),
            QStringLiteral("Deutsch"),
            QStringLiteral("Français"),
            QStringLiteral("Español"),
            QStringLiteral("Italiano"),
            QStringLiteral("Português (Brasil)"),
            QStringLiteral("Nederlands"),
            QStringLiteral("Polski"),
            QStringLiteral("Magyar")};
}

} // namespace

// The table is static because the window's rows keep pointers to its entries. Pictures holds
// indexes into the settings picture list, one per caption; left empty, the buttons carry words
// only.
const QList<TSettingsRow>& SettingsRows() {
    // A new setting is one more line here, after its TSetting in scores/GameSettings.
    static const QList<TSettingsRow> rows = {
        {&BoardSizeSetting,
         QLatin1String(QT_TRANSLATE_NOOP("Settings", "Cards on the board")),
         {QLatin1String(QT_TRANSLATE_NOOP("Settings", "12 cards")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "24 cards")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "48 cards"))},
         {2, 3, 4}},
        {&HomepageSetting,
         QLatin1String(QT_TRANSLATE_NOOP("Settings", "Visit homepage")),
         {QLatin1String(QT_TRANSLATE_NOOP("Settings", "Yes")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "No"))},
         {}},
        {&SayNamesSetting,
         QLatin1String(QT_TRANSLATE_NOOP("Settings", "Say the names")),
         {QLatin1String(QT_TRANSLATE_NOOP("Settings", "Yes")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "No"))},
         {}},
        {&PlayersSetting,
         QLatin1String(QT_TRANSLATE_NOOP("Settings", "Players")),
         {QLatin1String(QT_TRANSLATE_NOOP("Settings", "One")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "Two")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "Child and Owl"))},
         {}},
        {&MemorySetting,
         QLatin1String(QT_TRANSLATE_NOOP("Settings", "Owl forgets")),
         {QLatin1String(QT_TRANSLATE_NOOP("Settings", "easily")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "sometimes")),
          QLatin1String(QT_TRANSLATE_NOOP("Settings", "rarely"))},
         {}},
        {&LanguageSetting,
         QLatin1String(QT_TRANSLATE_NOOP("Settings", "Language")),
         LanguageNames(QLatin1String(QT_TRANSLATE_NOOP("Settings", "As the desktop"))),
         {},
         true},
        {&CardLanguageSetting,
         QLatin1String(QT_TRANSLATE_NOOP("Settings", "Card words")),
         LanguageNames(QLatin1String(QT_TRANSLATE_NOOP("Settings", "As the game"))),
         {},
         true},
    };
    return rows;
}

namespace {

// Inside the wooden face, below the heading and above OK and Cancel.
constexpr int Left = 20, Right = 282, Top = 80, Bottom = 442;
// A row has 282 - 20 = 262 pixels to share between its label and its controls.
constexpr int PictureButtonHeight = 72, WordButtonHeight = 24, RowGap = 4;

} // namespace

// y is the top of the next free row, and each kind of row moves it on by its own height. The skin
// is made before the other controls because Qt stacks later siblings above earlier ones.
TForm10::TForm10(QWidget* owner, const TPictureLists& lists)
    : TDialogFrame(owner, QSize(300, 486)) {
    Form10 = this;
    setWindowTitle(Text(QT_TRANSLATE_NOOP("Settings", "Settings")));
    CoolForm1 = MakeSkin(this, TSkinId::Settings);
    QList<QWidget*> tabOrder;
    int y = Top;
    for (const TSettingsRow& entry : SettingsRows()) {
        // A list row gets a group too, but it stays empty, so its checkedId is -1; readers must
        // look at List first.
        TRow row{&entry, nullptr, new QButtonGroup(this), {}};
        row.Group->setExclusive(true);
        row.Label = MakeLabel(this, qPrintable(entry.Setting->Name), Left, y, Text(entry.Label));
        row.Label->SetAlignment(Qt::AlignLeft);
        const bool pictures = !entry.Pictures.isEmpty();
        const int count = int(entry.Captions.size());
        int x = 0, width = 0, top = y;
        if (entry.List) {
            row.List = new QComboBox(this);
            row.List->setObjectName(entry.Setting->Name + QStringLiteral("List"));
            // Only the first is a text of the game's; the languages are their own names.
            for (int i = 0; i < count; ++i)
                row.List->addItem(i == 0 ? Text(entry.Captions[i]) : entry.Captions[i]);
            row.List->setAccessibleName(Text(entry.Label));
            row.List->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            width = std::min(row.List->sizeHint().width(), Right - Left);
            // Set against the right edge: a list 100 wide starts at 182, which leaves room beside
            // it for a label of up to 154 with the gap of 8.
            x = Right - width;
            // Below the label where both would not fit side by side.
            if (x < Left + row.Label->width() + 8) {
                top = y + row.Label->height() + 2;
                x = Left;
                width = Right - Left;
            } else {
                // Centres the label on the control's height: one 16 high moves down by 4.
                row.Label->move(Left, y + (WordButtonHeight - row.Label->height()) / 2);
            }
            row.List->setGeometry(x, top, width, WordButtonHeight);
            tabOrder.append(row.List);
            y = top + WordButtonHeight + RowGap;
            Rows.append(row);
            continue;
        }
        if (pictures) {
            // Below the label, the whole width shared out.
            top = y + row.Label->height() + 2;
            // Three pictures get (262 - 16) / 3 = 82 each and stand at 20, 110 and 200, ending
            // exactly at 282.
            width = (Right - Left - 8 * (count - 1)) / count;
            x = Left;
        } else {
            // Beside the label, as wide as the longest caption needs; below it where the
            // row would not fit.
            for (const QString& caption : entry.Captions)
                width = std::max(width, QFontMetrics(font()).horizontalAdvance(Text(caption)) + 24);
            // Two buttons 60 wide start at 282 - 120 - 6 = 156, the second at 222. Below the
            // label, three would get (262 - 12) / 3 = 83, the odd pixel staying free at the right.
            x = Right - count * width - 6 * (count - 1);
            if (x < Left + row.Label->width() + 8) {
                top = y + row.Label->height() + 2;
                width = (Right - Left - 6 * (count - 1)) / count;
                x = Left;
            } else {
                row.Label->move(Left, y + (WordButtonHeight - row.Label->height()) / 2);
            }
        }
        for (int i = 0; i < count; ++i) {
            auto* choice = new Toolkit::TChoiceButton(this);
            choice->setObjectName(QStringLiteral("%1%2").arg(entry.Setting->Name).arg(i + 1));
            choice->setText(Text(entry.Captions[i]));
            // The label goes in front because captions such as "Yes" occur in more than one row
            // and would not tell a screen reader's user which setting is meant.
            choice->setAccessibleName(Text(entry.Label) + QStringLiteral(": ") +
                                      Text(entry.Captions[i]));
            if (pictures) {
                choice->SetPicture(lists.Settings.Item(entry.Pictures[i]));
                choice->setGeometry(x, top, width, PictureButtonHeight);
                x += width + 8;
            } else {
                choice->setGeometry(x, top, width, WordButtonHeight);
                x += width + 6;
            }
            // The explicit id is what Chosen uses as an index; ids that Qt assigns itself are
            // negative and would be skipped there.
            row.Group->addButton(choice, i);
            row.Choices.append(choice);
            tabOrder.append(choice);
        }
        y = top + (pictures ? PictureButtonHeight : WordButtonHeight) + RowGap;
        Rows.append(row);
    }
    // The players' names, each beside its label.
    const auto nameRow = [&](const char* name, const QString& caption) {
        // y is captured by reference, so the order of the calls decides which field stands higher.
        Toolkit::TShadowLabel* label = MakeLabel(this, name, Left, y, caption);
        label->SetAlignment(Qt::AlignLeft);
        auto* edit = new Toolkit::TEditBox(this);
        edit->setObjectName(QString::fromLatin1(name) + QStringLiteral("Edit"));
        edit->setGeometry(Left + 110, y, Right - Left - 110, WordButtonHeight);
        edit->SetMaxTyped(TForm4::MaxName);
        edit->setAccessibleName(caption);
        label->move(Left, y + (WordButtonHeight - label->height()) / 2);
        tabOrder.append(edit);
        y += WordButtonHeight + RowGap;
        return edit;
    };
    FirstName = nameRow("FirstName", Text(QT_TRANSLATE_NOOP("Settings", "First player")));
    SecondName = nameRow("SecondName", Text(QT_TRANSLATE_NOOP("Settings", "Second player")));
    // The last row's gap may run into the buttons' margin.
    Q_ASSERT(y - RowGap <= Bottom);
    Button1 = MakeButton(this, "Button1", DialogText(QT_TRANSLATE_NOOP("Dialogs", "Cancel")),
                         Toolkit::mrCancel, QRect(124, 447, 72, 25));
    Button2 = MakeButton(this, "Button2", DialogText(QT_TRANSLATE_NOOP("Dialogs", "OK")),
                         Toolkit::mrOk, QRect(212, 447, 72, 25));
    // OK comes before Cancel in the tab order although it stands to the right of it.
    tabOrder << Button2 << Button1;
    SetTabOrder(tabOrder);
    // What only matters for some players is offered only then.
    for (const TRow& row : Rows)
        if (row.Entry->Setting == &PlayersSetting)
            connect(row.Group, &QButtonGroup::idToggled, this, [this](int, bool on) {
                // A change of choice signals twice, once for the button going off and once for the
                // one going on; the second is enough.
                if (on)
                    ShowWhatMatters();
            });
    // Nothing is checked yet, so the memory buttons and the second name start disabled until Fill.
    ShowWhatMatters();
}

// Reads the players from the controls, not from the stored settings, so it follows each click
// before OK. Disabling leaves the memory choice checked and the name in place, and both are still
// read back.
void TForm10::ShowWhatMatters() {
    QString players;
    for (const auto& [name, value] : Chosen())
        if (name == PlayersSetting.Name)
            players = value;
    for (const TRow& row : Rows)
        if (row.Entry->Setting == &MemorySetting)
            for (Toolkit::TChoiceButton* choice : row.Choices)
                choice->setEnabled(players == QLatin1String("computer"));
    SecondName->setEnabled(players == QLatin1String("2"));
}

// A newer window may already have taken the pointer over, and it must not be cleared then.
TForm10::~TForm10() {
    if (Form10 == this)
        Form10 = nullptr;
}

void TForm10::Fill(const TGrownUpSettings& settings, const TPlayerNames& names) {
    for (const TRow& row : Rows) {
        // A value the setting doesn't list gives -1, and the row keeps whatever it showed before.
        const qsizetype at =
            row.Entry->Setting->Values.indexOf(settings.Value(*row.Entry->Setting));
        if (row.List && at >= 0 && at < row.List->count())
            row.List->setCurrentIndex(int(at));
        if (at >= 0 && at < row.Choices.size())
            row.Choices[at]->setChecked(true);
    }
    FirstName->setText(names.First);
    SecondName->setText(names.Second);
    ShowWhatMatters();
}

TPlayerNames TForm10::Names() const {
    return {FirstName->text(), SecondName->text()};
}

// Gives pairs of setting name and value, in row order. The third button has id 2 and so yields
// Values[2]; a row with nothing chosen gives -1 and is left out.
QList<std::pair<QString, QString>> TForm10::Chosen() const {
    QList<std::pair<QString, QString>> chosen;
    for (const TRow& row : Rows) {
        const int at = row.List ? row.List->currentIndex() : row.Group->checkedId();
        if (at >= 0 && at < row.Entry->Setting->Values.size())
            chosen.append({row.Entry->Setting->Name, row.Entry->Setting->Values[at]});
    }
    return chosen;
}

// Finds the button standing for a value. The result is null for an unknown value, for a setting
// without a row and for a row shown as a list, which has no buttons.
Toolkit::TChoiceButton* TForm10::Choice(const TSetting& setting, const QString& value) const {
    for (const TRow& row : Rows)
        if (row.Entry->Setting->Name == setting.Name) {
            const qsizetype at = setting.Values.indexOf(value);
            return at >= 0 && at < row.Choices.size() ? row.Choices[at] : nullptr;
        }
    return nullptr;
}

// Null as well when the setting's row is made of buttons.
QComboBox* TForm10::List(const TSetting& setting) const {
    for (const TRow& row : Rows)
        if (row.Entry->Setting->Name == setting.Name)
            return row.List;
    return nullptr;
}

// Filling comes first because the form keeps its controls' state, and choices cancelled last time
// would otherwise show again. Any result but OK returns false before settings, names or store are
// touched.
bool EditSettings(TForm10& form10, TGrownUpSettings& settings, TPlayerNames& names,
                  const TSettingsStore& store) {
    form10.Fill(settings, names);
    if (form10.ShowModal() != Toolkit::mrOk)
        return false;
    names = form10.Names();
    settings.Store(store, form10.Chosen());
    names.Store(store);
    return true;
}
