/*
 * Describes the toolkit's widgets to assistive technology and reports their changes. Qt asks
 * ToolkitFactory for an interface once InstallAccessibility has registered it, and gets one for
 * labels and dialogs. A dialog's name is pieced together from its labels at each request, so it
 * follows their current text. A container answers count, child and index from a newly built
 * Children list, so an index holds only until a child is added, shown, hidden or restacked.
 */
#include "Accessible.h"

#include "DialogFrame.h"
#include "FocusRing.h"
#include "ShadowLabel.h"
#include "SkinForm.h"

#include <QAccessible>
#include <QFontMetrics>
#include <algorithm>

namespace Toolkit {
namespace {

// What a dialog's labels say, in the order a reader reads them: line by line from the
// top, and along a line from the left, whichever label each piece belongs to.
QString LabelText(const QWidget* dialog) {
    struct TLine {
        QRect Place;
        QString Text;
    };
    QList<TLine> lines;
    for (const QObject* object : dialog->children()) {
        const auto* label = qobject_cast<const TShadowLabel*>(object);
        if (!label || label->isHidden())
            continue;
        // Each line gets a band one font height tall, so the lines of a tall label can pair up
        // with different labels beside it.
        const int height = QFontMetrics(label->font()).height();
        const QStringList texts = label->Lines();
        for (int i = 0; i < texts.size(); ++i)
            lines.append(
                {QRect(label->x(), label->y() + i * height, label->width(), height), texts[i]});
    }
    // Rows can only be found among neighbours in the list, so the order from the top comes first
    // and the order from the left is settled within each row.
    std::stable_sort(lines.begin(), lines.end(), [](const TLine& a, const TLine& b) {
        return a.Place.center().y() < b.Place.center().y();
    });
    // Lines that share most of their height stand on one row.
    QStringList said;
    for (qsizetype first = 0; first < lines.size();) {
        qsizetype end = first + 1;
        // Each line's centre must lie no lower than the other's bottom. With height 20, tops at 10
        // and 14 share a row (centre 23, bottom 29), while tops at 10 and 21 do not (centre 30).
        // Comparing with the row's first line, not the previous one, keeps a staircase of labels
        // from merging into one row.
        while (end < lines.size() && lines[end].Place.center().y() <= lines[first].Place.bottom() &&
               lines[first].Place.center().y() <= lines[end].Place.bottom())
            ++end;
        std::stable_sort(lines.begin() + first, lines.begin() + end,
                         [](const TLine& a, const TLine& b) { return a.Place.x() < b.Place.x(); });
        for (qsizetype i = first; i < end; ++i)
            said.append(lines[i].Text);
        first = end;
    }
    return said.join(QLatin1Char(' ')).simplified();
}

class TShadowLabelAccessible : public QAccessibleWidget {
public:
    explicit TShadowLabelAccessible(TShadowLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // A name set on the widget itself wins over the caption.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TShadowLabel*>(widget())
                ->Lines()
                .join(QLatin1Char(' '))
                .simplified();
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
        return LabelText(widget());
    }
};

// Qt tries the object's own class name first and then those of its base classes, so subclasses are
// served here too. Null lets Qt go on looking.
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

// The object itself lives on; the event only takes it out of the reader's picture of the window,
// and AnnounceReturn puts it back.
void AnnounceRemoval(QObject* obj) {
    Announce(obj, QAccessible::ObjectDestroyed);
}

void AnnounceReturn(QObject* obj) {
    Announce(obj, QAccessible::ObjectCreated);
}

void AnnounceCheckedChange(QObject* obj) {
    if (!obj || !QAccessible::isActive())
        return;
    // The event names the state that changed, not its new value, so this is the same for on and
    // off.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(obj, checked);
    QAccessible::updateAccessibility(&event);
}

TContainerAccessible::TContainerAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

// A child window is not part of this widget's content. isHidden asks about the child alone, so
// controls still count while their whole window is not visible.
bool TContainerAccessible::Silent(const QWidget* child) {
    return child->isWindow() || child->isHidden() || qobject_cast<const TCoolForm*>(child) ||
           qobject_cast<const TFocusRing*>(child);
}

// The order is that of the QObject child list, which raise() and lower() alter.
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
