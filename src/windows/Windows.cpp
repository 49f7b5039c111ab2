#include "Windows.h"

#include "Form10.h"
#include "Form11.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"
#include "Form9.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <iterator>
#include <memory>

namespace {

// In the fixed order of creation.
using TMakeDialog = void (*)(TForm1&);
constexpr TMakeDialog MakeDialog[] = {
    [](TForm1& f) { new TForm2(&f); },  [](TForm1& f) { new TForm3(&f); },
    [](TForm1& f) { new TForm4(&f); },  [](TForm1& f) { new TForm5(&f); },
    [](TForm1& f) { new TForm6(&f); },  [](TForm1& f) { new TForm7(&f); },
    [](TForm1& f) { new TForm9(&f); },  [](TForm1& f) { new TForm10(&f, f.Lists); },
    [](TForm1& f) { new TForm11(&f); },
};
constexpr int DialogCount = int(std::size(MakeDialog));

} // namespace

bool CreateNextDialog(TForm1& form1) {
    if (form1.DialogsMade >= DialogCount)
        return false;
    MakeDialog[form1.DialogsMade++](form1);
    form1.DialogsCreated = form1.DialogsMade == DialogCount;
    return true;
}

void CreateDialogs(TForm1& form1) {
    while (CreateNextDialog(form1)) {
    }
}

std::unique_ptr<TForm1> CreateWindows() {
    auto form1 = std::make_unique<TForm1>();
    CreateDialogs(*form1);
    return form1;
}

std::unique_ptr<TForm1> StartWindows(QThread* helper) {
    auto form1 = std::make_unique<TForm1>();
    TForm1* form = form1.get();
    // One piece of work per pass of the event loop: a click that comes meanwhile waits
    // for one piece, not for all of them. The sound player first, as a first click
    // plays a clip.
    auto* rest = new QTimer(form);
    rest->setSingleShot(true);
    rest->setInterval(0);
    QObject::connect(rest, &QTimer::timeout, form, [form, rest] {
        if (!form->SoundOpened()) {
            form->OpenSound();
            rest->start();
        } else if (CreateNextDialog(*form)) {
            rest->start();
        }
    });
    const auto begin = [rest] {
        if (!rest->isActive())
            rest->start();
    };
    // Begun once both have happened; the helper's thread holds the font list meanwhile.
    struct TWaiting {
        bool Painted = false;
        bool Helped = true;
    };
    const auto waiting = std::make_shared<TWaiting>();
    const auto ready = [waiting, begin] {
        if (waiting->Painted && waiting->Helped)
            begin();
    };
    QObject::connect(
        form, &TForm1::FirstPainted, rest,
        [waiting, ready] {
            waiting->Painted = true;
            ready();
        },
        Qt::QueuedConnection);
    if (helper) {
        waiting->Helped = false;
        QObject::connect(
            helper, &QThread::finished, rest,
            [waiting, ready] {
                waiting->Helped = true;
                ready();
            },
            Qt::QueuedConnection);
        // It may have ended before the connection was made.
        waiting->Helped = helper->isFinished();
    }
    // A board that is never painted (a minimised start, say) must not leave the game
    // without its dialogs: they come a quarter of a second after start-up all the same.
    QTimer::singleShot(250, rest, begin);
    return form1;
}
