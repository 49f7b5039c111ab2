#include "BoardAccessible.h"

#include "Form1.h"

#include "game/FaceNames.h"
#include "toolkit/Accessible.h"
#include "toolkit/Application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

namespace {

const TForm1* FormOf(const QWidget* control) {
    return qobject_cast<const TForm1*>(control->parentWidget());
}

int NumberOf(const TForm1& form, const TKartya& card) {
    for (int n = 1; n <= 48; ++n)
        if (form.Game->Cards[n] == &card)
            return n;
    return 0;
}

class TCardAccessible : public QAccessibleWidget {
public:
    explicit TCardAccessible(TKartya* card) : QAccessibleWidget(card, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const TForm1* form = FormOf(widget());
        if (t == QAccessible::Name && form && form->Game)
            return CardName(*form, static_cast<const TKartya&>(*widget()));
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Later, so the caller is answered at once and not after the pair's wait; and
        // like a click, never while a dialog holds the program.
        QTimer::singleShot(0, widget(), [card = static_cast<TKartya*>(widget())] {
            if (!QApplication::activeModalWidget() && card->isVisible())
                Toolkit::RunHandler([card] { card->Click(); });
        });
    }
};

class TCounterAccessible : public QAccessibleWidget {
public:
    TCounterAccessible(Toolkit::ImageControl* first, bool bonus)
        : QAccessibleWidget(first, QAccessible::StaticText), FBonus(bonus) {}

    QString text(QAccessible::Text t) const override {
        const TForm1* form = FormOf(widget());
        if (t == QAccessible::Name && form && form->Game)
            return FBonus ? BonusName(*form) : ScoreName(*form);
        return QAccessibleWidget::text(t);
    }

    // All three digits.
    QRect rect() const override {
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
    QList<QWidget*> Children() const override {
        const auto& form = static_cast<const TForm1&>(*widget());
        QList<QWidget*> shown;
        if (form.Game)
            for (int n = 1; n <= 48; ++n)
                if (TKartya* card = form.Game->Cards[n]; card && !Silent(card))
                    shown.append(card);
        for (QWidget* child : TContainerAccessible::Children()) {
            const bool spareDigit = child == form.ub[1] || child == form.ub[2] ||
                                    child == form.ts[1] || child == form.ts[2];
            if (!spareDigit && !qobject_cast<TKartya*>(child))
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* BoardFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("TForm1"))
        return new TMainWindowAccessible(static_cast<TForm1*>(object));
    if (key == QLatin1String("TKartya"))
        return new TCardAccessible(static_cast<TKartya*>(object));
    if (key == QLatin1String("Toolkit::ImageControl")) {
        auto* image = static_cast<Toolkit::ImageControl*>(object);
        if (const TForm1* form = FormOf(image)) {
            if (image == form->ub[0])
                return new TCounterAccessible(image, true);
            if (image == form->ts[0])
                return new TCounterAccessible(image, false);
        }
    }
    return nullptr;
}

} // namespace

void InstallBoardAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Toolkit::InstallAccessibility();
    QAccessible::installFactory(BoardFactory);
}

// Before any window exists: an interface, once made for a widget, is kept for its life.
Q_CONSTRUCTOR_FUNCTION(InstallBoardAccessibility)

QString CardName(const TForm1& form, const TKartya& card) {
    if (card.FaceUp)
        return QStringLiteral("%1, face up").arg(FaceName(card.Tag));
    return QStringLiteral("Card %1 of 48, face down").arg(NumberOf(form, card));
}

QString BonusName(const TForm1& form) {
    return QStringLiteral("Unicorn bonus: %1").arg(form.Game->Bonus);
}

QString ScoreName(const TForm1& form) {
    return QStringLiteral("Total score: %1").arg(form.Game->Score);
}
