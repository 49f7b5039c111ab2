#include "Form10.h"

#include "DialogParts.h"
#include "Form4.h"

#include <QFontMetrics>

TForm10* Form10 = nullptr;

const QList<TSettingsRow>& SettingsRows() {
    // A new setting is one more line here, after its TSetting in scores/GameSettings.
    static const QList<TSettingsRow> rows = {
        {&BoardSizeSetting,
         QStringLiteral("Cards on the board"),
         {QStringLiteral("12 cards"), QStringLiteral("24 cards"), QStringLiteral("48 cards")},
         {2, 3, 4}},
        {&HomepageSetting,
         QStringLiteral("Visit homepage"),
         {QStringLiteral("Yes"), QStringLiteral("No")},
         {}},
        {&SayNamesSetting,
         QStringLiteral("Say the names"),
         {QStringLiteral("Yes"), QStringLiteral("No")},
         {}},
        {&PlayersSetting,
         QStringLiteral("Players"),
         {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Child and Owl")},
         {}},
        {&MemorySetting,
         QStringLiteral("Owl forgets"),
         {QStringLiteral("easily"), QStringLiteral("sometimes"), QStringLiteral("rarely")},
         {}},
    };
    return rows;
}

namespace {

// Inside the wooden face, below the heading and above OK and Cancel.
constexpr int Left = 20, Right = 282, Top = 80, Bottom = 386;
constexpr int PictureButtonHeight = 72, WordButtonHeight = 24, RowGap = 4;

} // namespace

TForm10::TForm10(QWidget* owner, const TPictureLists& lists)
    : TDialogFrame(owner, QSize(300, 430)) {
    Form10 = this;
    setWindowTitle(QStringLiteral("Settings"));
    CoolForm1 = MakeSkin(this, TSkinId::Settings);
    QList<QWidget*> tabOrder;
    int y = Top;
    for (const TSettingsRow& spec : SettingsRows()) {
        TRow row{&spec, nullptr, new QButtonGroup(this), {}};
        row.Group->setExclusive(true);
        row.Label = MakeLabel(this, qPrintable(spec.Setting->Name), Left, y, spec.Label);
        row.Label->SetAlignment(Qt::AlignLeft);
        const bool pictures = !spec.Pictures.isEmpty();
        const int count = int(spec.Captions.size());
        int x = 0, width = 0, top = y;
        if (pictures) {
            // Below the label, the whole width shared out.
            top = y + row.Label->height() + 2;
            width = (Right - Left - 8 * (count - 1)) / count;
            x = Left;
        } else {
            // Beside the label, as wide as the longest caption needs; below it where the
            // row would not fit.
            for (const QString& caption : spec.Captions)
                width = std::max(width, QFontMetrics(font()).horizontalAdvance(caption) + 24);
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
            choice->setObjectName(QStringLiteral("%1%2").arg(spec.Setting->Name).arg(i + 1));
            choice->setText(spec.Captions[i]);
            choice->setAccessibleName(spec.Label + QStringLiteral(": ") + spec.Captions[i]);
            if (pictures) {
                choice->SetPicture(lists.Settings.Item(spec.Pictures[i]));
                choice->setGeometry(x, top, width, PictureButtonHeight);
                x += width + 8;
            } else {
                choice->setGeometry(x, top, width, WordButtonHeight);
                x += width + 6;
            }
            row.Group->addButton(choice, i);
            row.Choices.append(choice);
            tabOrder.append(choice);
        }
        y = top + (pictures ? PictureButtonHeight : WordButtonHeight) + RowGap;
        Rows.append(row);
    }
    // The players' names, each beside its label.
    const auto nameRow = [&](const char* name, const QString& caption) {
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
    FirstName = nameRow("FirstName", QStringLiteral("First player"));
    SecondName = nameRow("SecondName", QStringLiteral("Second player"));
    // The last row's gap may run into the buttons' margin.
    Q_ASSERT(y - RowGap <= Bottom);
    Button1 = MakeButton(this, "Button1", QStringLiteral("Cancel"), Toolkit::mrCancel,
                         QRect(124, 391, 72, 25));
    Button2 =
        MakeButton(this, "Button2", QStringLiteral("OK"), Toolkit::mrOk, QRect(212, 391, 72, 25));
    tabOrder << Button2 << Button1;
    SetTabOrder(tabOrder);
    // What only matters for some players is offered only then.
    for (const TRow& row : Rows)
        if (row.Spec->Setting == &PlayersSetting)
            connect(row.Group, &QButtonGroup::idToggled, this, [this](int, bool on) {
                if (on)
                    ShowWhatMatters();
            });
    ShowWhatMatters();
}

void TForm10::ShowWhatMatters() {
    QString players;
    for (const auto& [name, value] : Chosen())
        if (name == PlayersSetting.Name)
            players = value;
    for (const TRow& row : Rows)
        if (row.Spec->Setting == &MemorySetting)
            for (Toolkit::TChoiceButton* choice : row.Choices)
                choice->setEnabled(players == QLatin1String("computer"));
    SecondName->setEnabled(players == QLatin1String("2"));
}

TForm10::~TForm10() {
    if (Form10 == this)
        Form10 = nullptr;
}

void TForm10::Fill(const TGrownUpSettings& settings, const TPlayerNames& names) {
    for (const TRow& row : Rows) {
        const qsizetype at = row.Spec->Setting->Values.indexOf(settings.Value(*row.Spec->Setting));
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

QList<std::pair<QString, QString>> TForm10::Chosen() const {
    QList<std::pair<QString, QString>> chosen;
    for (const TRow& row : Rows) {
        const int at = row.Group->checkedId();
        if (at >= 0 && at < row.Spec->Setting->Values.size())
            chosen.append({row.Spec->Setting->Name, row.Spec->Setting->Values[at]});
    }
    return chosen;
}

Toolkit::TChoiceButton* TForm10::Choice(const TSetting& setting, const QString& value) const {
    for (const TRow& row : Rows)
        if (row.Spec->Setting->Name == setting.Name) {
            const qsizetype at = setting.Values.indexOf(value);
            return at >= 0 && at < row.Choices.size() ? row.Choices[at] : nullptr;
        }
    return nullptr;
}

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
