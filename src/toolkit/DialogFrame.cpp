/*
 * Runs frameless dialogs modally on an event loop of their own. ShowModal places and shows the
 * window, then processes events until FModalResult is no longer mrNone. Buttons, the close command
 * and program termination all end it through SetModalResult, while the loop also checks Terminated
 * itself. Focus and position outlive a showing, so a dialog can be shown again where it was left.
 */
#include "DialogFrame.h"

#include "Application.h"
#include "Fonts.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>

namespace Toolkit {

TDialogButton::TDialogButton(const QString& caption, int modalResult, QWidget* parent)
    : QPushButton(caption, parent), ModalResult(modalResult) {
    // With no default button, Enter acts on the button that has the focus and not on another one.
    setAutoDefault(false);
    setDefault(false);
    // Connected first, so the result is set before any handler of the dialog runs.
    connect(this, &QPushButton::clicked, this, [this] {
        if (auto* frame = qobject_cast<TDialogFrame*>(window()))
            frame->SetModalResult(ModalResult);
    });
}

void TDialogButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with Shift, Ctrl or the like is left to QPushButton; the keypad flag alone does
        // not count.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        click();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextChild();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusPreviousChild();
        return;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

TDialogFrame::TDialogFrame(QWidget* owner, QSize clientSize)
    : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(clientSize);
    setFont(ResolvedFont(QStringLiteral("MS Sans Serif"), 11));

    connect(&TerminationNotifier::Instance(), &TerminationNotifier::Requested, this, [this] {
        if (FRunning)
            SetModalResult(mrCancel);
    });
}

// Before ShowModal starts its loop this just stores the value. While it runs, the loop may be
// asleep waiting for events, so the dispatcher is woken to notice the result.
void TDialogFrame::SetModalResult(int result) {
    FModalResult = result;
    if (FRunning && result != mrNone) {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->wakeUp();
    }
}

void TDialogFrame::SetTabOrder(std::initializer_list<QWidget*> controls) {
    // The conversion to QList selects the other overload; passing the initializer list on would
    // call this one again.
    SetTabOrder(QList<QWidget*>(controls));
}

void TDialogFrame::SetTabOrder(const QList<QWidget*>& controls) {
    QWidget* previous = nullptr;
    // Links neighbours pairwise: A, B, C gives A to B, then B to C. An empty list leaves
    // FFirstFocus as it was.
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        else
            FFirstFocus = control;
        previous = control;
    }
}

QPoint TDialogFrame::CentredPlace() const {
    QRect over;
    if (const QWidget* owner = parentWidget())
        over = owner->frameGeometry();
    else if (const QScreen* primary = QGuiApplication::primaryScreen())
        over = primary->geometry();
    const QSize size = frameGeometry().size();
    // An owner at x = 100, 800 wide, puts a 300-wide dialog at 100 + 250 = 350; at x = -500 the
    // sum is -250 and becomes 0.
    return {std::max(0, over.left() + (over.width() - size.width()) / 2),
            std::max(0, over.top() + (over.height() - size.height()) / 2)};
}

int TDialogFrame::ShowModal() {
    // A grab held elsewhere would keep taking the input meant for the dialog.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber())
        grabber->releaseKeyboard();
    // Guarded, as that window may be destroyed while the dialog runs.
    const QPointer<QWidget> previous = QApplication::activeWindow();
    if (!FPlaced) {
        move(CentredPlace());
        FPlaced = true;
    }
    show();
    raise();
    activateWindow();
    if (QWidget* focus = FLastFocus ? FLastFocus : FFirstFocus)
        focus->setFocus(Qt::ActiveWindowFocusReason);

    // Reset after show(), which runs FormShow: a result set there does not end the dialog.
    FModalResult = mrNone;
    {
        NestedLoop nested;
        FRunning = true;
        QEventLoop loop;
        while (FModalResult == mrNone) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            if (Terminated())
                FModalResult = mrCancel;
        }
        FRunning = false;
    }

    hide();
    if (previous && previous != this)
        previous->activateWindow();
    return FModalResult;
}

void TDialogFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window, and
    // must not run FormShow again.
    if (!event->spontaneous())
        FormShow();
}

void TDialogFrame::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        FLastFocus = focusWidget();
    QWidget::hideEvent(event);
}

void TDialogFrame::closeEvent(QCloseEvent* event) {
    // The close command is a result like any other; ShowModal hides the dialog.
    event->ignore();
    SetModalResult(mrCancel);
}

} // namespace Toolkit
