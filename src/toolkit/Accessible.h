#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QString>

class QObject;
class QWidget;

namespace Toolkit {

// Installs what tells assistive technology about the toolkit's own widgets: a shadowed
// label is static text with its caption, a dialog is named by its labels, and skins
// and focus rings, which show nothing to read, are left out. Later calls do nothing.
void InstallAccessibility();

// Tell assistive technology that what obj shows is now called something else, that it
// has left the window's tree (a control that was hidden for good) or is back in it.
void AnnounceNameChange(QObject* obj);
void AnnounceRemoval(QObject* obj);
void AnnounceReturn(QObject* obj);
// Tell assistive technology that a switch has been turned on or off.
void AnnounceCheckedChange(QObject* obj);

// A widget whose accessible children are the controls on it that show something:
// neither hidden ones, nor its skin, nor a focus ring.
class TContainerAccessible : public QAccessibleWidget {
public:
    TContainerAccessible(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    // The children in reading order.
    virtual QList<QWidget*> Children() const;
    // Whether a child widget is left out of the tree.
    static bool Silent(const QWidget* child);
};

} // namespace Toolkit
