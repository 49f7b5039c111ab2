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
#include "NoBrowserDialog.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <iterator>
#include <memory>

namespace {

// Each dialog as TDialog names it, in the fixed order of creation: whether the main
// window has it, and how it is made.
struct TDialogMaker {
    QWidget* (*Made)();
    void (*Make)(TForm1&);
};
constexpr TDialogMaker Makers[] = {
    {[]() -> QWidget* { return Form2; }, [](TForm1& f) { new TForm2(&f); }},
    {[]() -> QWidget* { return Form3; }, [](TForm1& f) { new TForm3(&f); }},
    {[]() -> QWidget* { return Form4; }, [](TForm1& f) { new TForm4(&f); }},
    {[]() -> QWidget* { return Form5; }, [](TForm1& f) { new TForm5(&f); }},
    {[]() -> QWidget* { return Form6; }, [](TForm1& f) { new TForm6(&f); }},
    {[]() -> QWidget* { return Form7; }, [](TForm1& f) { new TForm7(&f); }},
    {[]() -> QWidget* { return Form9; }, [](TForm1& f) { new TForm9(&f); }},
    {[]() -> QWidget* { return Form10; }, [](TForm1& f) { new TForm10(&f, f.Lists); }},
    {[]() -> QWidget* { return Form11; }, [](TForm1& f) { new TForm11(&f); }},
};
constexpr int DialogCount = int(std::size(Makers));
static_assert(DialogCount == int(TDialog::Winner) + 1);

// Another main window's dialog does not count as this one's.
bool Has(const TForm1& form1, const TDialogMaker& maker) {
    const QWidget* dialog = maker.Made();
    return dialog && dialog->parentWidget() == &form1;
}

void Make(TForm1& form1, const TDialogMaker& maker) {
    maker.Make(form1);
    form1.DialogsCreated = ++form1.DialogsMade == DialogCount;
}

} // namespace

void TForm1::EnsureDialog(TDialog which) {
    const TDialogMaker& maker = Makers[int(which)];
    if (!Has(*this, maker))
        Make(*this, maker);
}

bool CreateNextDialog(TForm1& form1) {
    for (const TDialogMaker& maker : Makers) {
        if (!Has(form1, maker)) {
            Make(form1, maker);
            return true;
        }
    }
    return false;
}

void CreateDialogs(TForm1& form1) {
    while (CreateNextDialog(form1)) {
    }
}

void RemakeDialogs(TForm1& form1) {
    QList<const TDialogMaker*> made;
    for (const TDialogMaker& maker : Makers)
        if (Has(form1, maker))
            made.append(&maker);
    // Newest first, so none outlives one made before it.
    for (qsizetype i = made.size() - 1; i >= 0; --i)
        delete made[i]->Made();
    delete form1.findChild<TNoBrowserDialog*>(QString(), Qt::FindDirectChildrenOnly);
    form1.DialogsMade = 0;
    form1.DialogsCreated = false;
    // Those not made yet come in the new language when they are first wanted.
    for (const TDialogMaker* maker : made)
        Make(form1, *maker);
}

std::unique_ptr<TForm1> CreateWindows() {
    auto form1 = std::make_unique<TForm1>();
    CreateDialogs(*form1);
    return form1;
}

std::unique_ptr<TForm1> StartWindows(QThread* helper) {
    auto form1 = std::make_unique<TForm1>();
    TForm1* form = form1.get();
    // The sound player comes once the loop is idle, so that it holds back neither the
    // first picture nor the first click; the dialogs are made when first wanted.
    auto* rest = new QTimer(form);
    rest->setSingleShot(true);
    rest->setInterval(0);
    QObject::connect(rest, &QTimer::timeout, form, [form] { form->OpenSound(); });
    const auto begin = [rest, form] {
        if (!rest->isActive() && !form->SoundOpened())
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
    // without its sound: it comes a quarter of a second after start-up all the same.
    QTimer::singleShot(250, rest, begin);
    return form1;
}
