#pragma once

#include "toolkit/Application.h"
#include "toolkit/DialogFrame.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form9.h"
#include "windows/Windows.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The main window and the message dialogs, made as at start-up.
struct TDialogFixture {
    std::unique_ptr<TForm1> Main = std::make_unique<TForm1>();
    bool Exposed = false;

    TDialogFixture() {
        CreateDialogs(*Main);
        Main->show();
        Exposed = QTest::qWaitForWindowExposed(Main.get());
        Main->move(100, 80);
    }
    ~TDialogFixture() { Toolkit::ResetTermination(); }

    static Toolkit::TDialogFrame* Dialog(int n) {
        switch (n) {
        case 2:
            return Form2;
        case 5:
            return Form5;
        case 6:
            return Form6;
        case 7:
            return Form7;
        case 9:
            return Form9;
        default:
            return nullptr;
        }
    }

    // Shows the dialog modally; once it is on screen and active, runs act
    // inside its loop. A dialog still open after five seconds ends with -1.
    static int Run(Toolkit::TDialogFrame* dialog, const std::function<void()>& act) {
        QTimer start;
        start.setSingleShot(true);
        QObject::connect(&start, &QTimer::timeout, dialog, [dialog, act] {
            if (QTest::qWaitForWindowActive(dialog))
                act();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, dialog,
                         [dialog] { dialog->SetModalResult(-1); });
        start.start(0);
        watchdog.start(5000);
        return dialog->ShowModal();
    }

    // Clicks a point of a window as the pointer would, through its window.
    static void ClickAt(QWidget* widget, QPoint at = {}) {
        QWidget* top = widget->window();
        if (at.isNull())
            at = widget->rect().center();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, at));
    }

    // A key as the keyboard sends it: to the dialog's focused control.
    static void Key(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(dialog->windowHandle(), key, modifiers);
    }
};
