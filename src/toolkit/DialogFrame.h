#pragma once

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QWidget>
#include <initializer_list>

namespace Toolkit {

// What a dialog ends with. Callers test for mrOk only.
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// A push button of a dialog. Pressing it (a click, or Enter or Space while it
// has the focus) first sets the dialog's result to ModalResult, then emits
// clicked() to the dialog's own handlers. It is never a default button; the
// arrow keys move the focus on.
class TDialogButton : public QPushButton {
    Q_OBJECT
public:
    TDialogButton(const QString& caption, int modalResult, QWidget* parent);

    int ModalResult = mrNone;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The frame every dialog shares: a borderless pop-up over its owner (the
// main window) with no taskbar entry of its own, shown modally until a
// result is set.
class TDialogFrame : public QWidget {
    Q_OBJECT
public:
    // A hidden dialog of the given client size; owner owns it and is the
    // window it is first centred over.
    TDialogFrame(QWidget* owner, QSize clientSize);

    // Shows the dialog modally and returns its result, mrOk or mrCancel.
    // Other windows of the program ignore input meanwhile but go on painting.
    int ShowModal();

    // Setting anything but mrNone ends a running ShowModal.
    void SetModalResult(int result);
    int ModalResult() const { return FModalResult; }

    // The tab positions, lowest first. The first takes the focus on the first
    // showing; afterwards the control that had it when the dialog was hidden.
    void SetTabOrder(std::initializer_list<QWidget*> controls);
    void SetTabOrder(const QList<QWidget*>& controls);

    // Where a dialog not yet shown is placed: centred over the owner's outer
    // rectangle, integer division, negative coordinates clamped to 0.
    QPoint CentredPlace() const;

protected:
    // Runs each time the dialog is shown, before the user can act on it.
    virtual void FormShow() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int FModalResult = mrNone;
    bool FRunning = false;
    bool FPlaced = false;
    QPointer<QWidget> FFirstFocus;
    QPointer<QWidget> FLastFocus;
};

} // namespace Toolkit
