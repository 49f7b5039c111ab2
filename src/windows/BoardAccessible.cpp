/*
 * Describes the main window and its controls to screen readers. Qt calls BoardFactory with an
 * object's class name, and it answers with an interface for the form, a card, a button, a digit
 * display or the sound switch, or with null. Names and states are mostly read from the form and
 * its game at each query, so they follow play. Presses are queued and then run the same click code
 * as the mouse. The factory is installed during static initialisation.
 */
#include "BoardAccessible.h"

#include "Form1.h"

#include "game/CardNames.h"
#include "toolkit/Accessible.h"
#include "toolkit/Application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <functional>

namespace {

// Null unless the direct parent is a TForm1, so controls in dialogs or nested containers get no
// interface from BoardFactory.
const TForm1* FormOf(const QWidget* control) {
    return qobject_cast<const TForm1*>(control->parentWidget());
}

// A control that a screen reader presses as a click presses it: later, so the caller is
// answered at once and not after a turn's wait; and never while a dialog holds the
// program, as a click would not reach it then.
class TPressableAccessible : public QAccessibleWidget {
public:
    // The name is a function, not a string, so it is worked out anew at each query.
    TPressableAccessible(QWidget* control, QAccessible::Role role, std::function<QString()> name,
                         std::function<void()> press)
        : QAccessibleWidget(control, role), FName(std::move(name)), FPress(std::move(press)) {}

    QString text(QAccessible::Text t) const override {
        // A name set on the widget itself wins over the computed one.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return FName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Toggle is taken as a press for every control of this kind, though only the switch lists
        // it among its actions.
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The widget is the timer's context, so the press is dropped if the control is destroyed
        // first. The function is copied because the timer must not depend on this interface still
        // existing. Visibility and dialogs are checked when the timer fires, not when the action
        // was asked for.
        QTimer::singleShot(0, widget(), [control = widget(), press = FPress] {
            if (!QApplication::activeModalWidget() && control->isVisible())
                Toolkit::RunHandler(press);
        });
    }

private:
    std::function<QString()> FName;
    std::function<void()> FPress;
};

// The sound switch: a check box, checked while sound is on.
class TSwitchAccessible : public TPressableAccessible {
public:
    // The name comes from the image's hint; pressing runs Click(), as for the other controls.
    TSwitchAccessible(Toolkit::ImageControl* image, const TForm1& form)
        : TPressableAccessible(
              image, QAccessible::CheckBox, [f = &form, image] { return HintOf(*f, image); },
              [image] { image->Click(); }),
          FForm(form) {}

    QAccessible::State state() const override {
        QAccessible::State s = TPressableAccessible::state();
        s.checkable = true;
        // Read from the game at each query, so there is no copy to keep in step; without a game it
        // reads as unchecked.
        s.checked = FForm.Game && FForm.Game->SoundOn;
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + TPressableAccessible::actionNames();
    }

    static QString HintOf(const TForm1& form, const QWidget* control) {
        return form.LMDShapeHint1 ? form.LMDShapeHint1->Hint(control) : QString();
    }

private:
    const TForm1& FForm;
};

// Stands on the first digit's image but speaks for the whole number; the flag chooses between the
// bonus and the score.
class TCounterAccessible : public QAccessibleWidget {
public:
    TCounterAccessible(Toolkit::ImageControl* first, bool bonus)
        : QAccessibleWidget(first, QAccessible::StaticText), FBonus(bonus) {}

    QString text(QAccessible::Text t) const override {
        const TForm1* form = FormOf(widget());
        // Before a game exists the base class answers, since BonusName and ScoreName read the game
        // without checking.
        if (t == QAccessible::Name && form && form->Game)
            return FBonus ? BonusName(*form) : ScoreName(*form);
        return QAccessibleWidget::text(t);
    }

    // All three digits.
    QRect rect() const override {
        // Starts with the first digit's screen rectangle and widens it by each digit that exists.
        // Digits 10 wide at x 100, 110 and 120 give one rectangle 30 wide from x 100.
        QRect all = QAccessibleWidget::rect();
        if (const TForm1* form = FormOf(widget())) {
            const auto& digits = FBonus ? form->ub : form->ts;
            for (const auto* digit : digits)
                if (digit)
                    all |= QRect(digit->mapToGlobal(QPoint(0, 0)), digit->size());
        }
        return all;
    }

private:
    bool FBonus;
};

// The cards first, in their order, then the other controls; a display's three digits
// are one text.
class TMainWindowAccessible : public Toolkit::TContainerAccessible {
public:
    explicit TMainWindowAccessible(TForm1* form)
        : TContainerAccessible(form, QAccessible::Window) {}

protected:
    // The order of this list is the reading order. Cards are numbered from 1, and silent ones are
    // left out.
    QList<QWidget*> Children() const override {
        const auto& form = static_cast<const TForm1&>(*widget());
        QList<QWidget*> shown;
        if (form.Board)
            for (int n = 1; n <= form.Board->Count(); ++n)
                if (TCardView* card = &form.Board->Card(n); !Silent(card))
                    shown.append(card);
        for (QWidget* child : TContainerAccessible::Children()) {
            // Digit 0 stays in the list and carries the TCounterAccessible; the other two would
            // only repeat parts of its number.
            const bool spareDigit = child == form.ub[1] || child == form.ub[2] ||
                                    child == form.ts[1] || child == form.ts[2];
            // Cards are skipped here because the loop above has already added those to be read; a
            // silent card must not come back this way.
            if (!spareDigit && !qobject_cast<TCardView*>(child))
                shown.append(child);
        }
        return shown;
    }
};

// The key may name a base class of the object, as Qt works up the class chain; the casts hold
// because the object is at least of the named class. Null lets Qt go on to other factories and
// then to the base class.
QAccessibleInterface* BoardFactory(const QString& key, QObject* object) {
    auto* control = qobject_cast<QWidget*>(object);
    if (key == QLatin1String("TForm1"))
        return new TMainWindowAccessible(static_cast<TForm1*>(object));
    const TForm1* form = control ? FormOf(control) : nullptr;
    if (!form)
        return nullptr;
    if (key == QLatin1String("TCardView")) {
        auto* card = static_cast<TCardView*>(object);
        return new TPressableAccessible(
            card, QAccessible::Button, [form, card] { return CardName(*form, *card); },
            [card] { card->Click(); });
    }
    if (key == QLatin1String("Toolkit::TPictureButton")) {
        auto* button = static_cast<Toolkit::TPictureButton*>(object);
        return new TPressableAccessible(
            button, QAccessible::Button,
            [form, button] { return TSwitchAccessible::HintOf(*form, button); },
            [button] { button->Click(); });
    }
    if (key == QLatin1String("Toolkit::TSmallButton")) {
        auto* button = static_cast<Toolkit::TSmallButton*>(object);
        // Chosen and translated once, when the interface is made. A small button that is neither
        // the exit nor the settings button is called "Minimise".
        const QString name =
            button == form->gomb_kilep ? QCoreApplication::translate("MainWindow", "Exit")
            : button == form->SettingsButton
                ? QCoreApplication::translate("MainWindow", "Settings for grown-ups")
                : QCoreApplication::translate("MainWindow", "Minimise");
        // Emits the signal directly, without the held look of a mouse press; doAction wraps it in
        // RunHandler, as mouseReleaseEvent does.
        return new TPressableAccessible(
            button, QAccessible::Button, [name] { return name; },
            [button] { emit button->Clicked(); });
    }
    if (key == QLatin1String("Toolkit::ImageControl")) {
        auto* image = static_cast<Toolkit::ImageControl*>(object);
        // Only the first digits and Image3 get an interface here; other images fall through to
        // null.
        if (image == form->ub[0])
            return new TCounterAccessible(image, true);
        if (image == form->ts[0])
            return new TCounterAccessible(image, false);
        if (image == form->Image3)
            return new TSwitchAccessible(image, *form);
    }
    return nullptr;
}

} // namespace

void InstallBoardAccessibility() {
    // A repeated call does nothing, so the factory is not registered twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Toolkit::InstallAccessibility();
    // Qt asks the factory installed last first, so this one comes before those installed earlier.
    QAccessible::installFactory(BoardFactory);
}

// Before any window exists: an interface, once made for a widget, is kept for its life.
Q_CONSTRUCTOR_FUNCTION(InstallBoardAccessibility)

QString CardName(const TForm1& form, const TCardView& card) {
    // Passes on to the overload that takes the game and a card number; form.Game must be set.
    return CardName(*form.Game, card.Number);
}

QString BonusName(const TForm1& form) {
    // The number goes in after translation, so a translation may place %1 anywhere. form.Game must
    // be set.
    return QCoreApplication::translate("MainWindow", "Unicorn bonus: %1").arg(form.Game->Bonus);
}

QString ScoreName(const TForm1& form) {
    // A score of 120 gives "Total score: 120" in English; form.Game must be set here too.
    return QCoreApplication::translate("MainWindow", "Total score: %1").arg(form.Game->Score);
}
