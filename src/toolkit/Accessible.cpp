#include "Accessible.h"

#include "DialogFrame.h"
#include "FocusRing.h"
#include "ShadowLabel.h"
#include "SkinForm.h"

#include <QAccessible>

namespace Toolkit {
namespace {

class TShadowLabelAccessible : public QAccessibleWidget {
public:
    explicit TShadowLabelAccessible(TShadowLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TShadowLabel*>(widget())->Lines().join(QLatin1Char(' '));
        return QAccessibleWidget::text(t);
    }
};

// A dialog's window text is not shown anywhere; what it says is in its labels.
class TDialogAccessible : public TContainerAccessible {
public:
    explicit TDialogAccessible(TDialogFrame* dialog)
        : TContainerAccessible(dialog, QAccessible::Dialog) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return TContainerAccessible::text(t);
        QStringList said;
        for (QWidget* child : Children())
            if (const auto* label = qobject_cast<const TShadowLabel*>(child))
                said.append(label->Lines().join(QLatin1Char(' ')));
        return said.join(QLatin1Char(' '));
    }
};

QAccessibleInterface* ToolkitFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("Toolkit::TShadowLabel"))
        return new TShadowLabelAccessible(static_cast<TShadowLabel*>(object));
    if (key == QLatin1String("Toolkit::TDialogFrame"))
        return new TDialogAccessible(static_cast<TDialogFrame*>(object));
    return nullptr;
}

void Announce(QObject* obj, QAccessible::Event what) {
    if (!obj || !QAccessible::isActive())
        return;
    QAccessibleEvent event(obj, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ToolkitFactory);
}

void AnnounceNameChange(QObject* obj) {
    Announce(obj, QAccessible::NameChanged);
}

void AnnounceRemoval(QObject* obj) {
    Announce(obj, QAccessible::ObjectDestroyed);
}

void AnnounceReturn(QObject* obj) {
    Announce(obj, QAccessible::ObjectCreated);
}

TContainerAccessible::TContainerAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

bool TContainerAccessible::Silent(const QWidget* child) {
    return child->isWindow() || child->isHidden() || qobject_cast<const TCoolForm*>(child) ||
           qobject_cast<const TFocusRing*>(child);
}

QList<QWidget*> TContainerAccessible::Children() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children())
        if (auto* child = qobject_cast<QWidget*>(object); child && !Silent(child))
            shown.append(child);
    return shown;
}

int TContainerAccessible::childCount() const {
    return int(Children().size());
}

QAccessibleInterface* TContainerAccessible::child(int index) const {
    const QList<QWidget*> shown = Children();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
}

int TContainerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    const QList<QWidget*> shown = Children();
    for (int i = 0; i < shown.size(); ++i)
        if (shown[i] == child->object())
            return i;
    return -1;
}

} // namespace Toolkit
