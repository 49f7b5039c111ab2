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

#include "media/SoundOutput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <iterator>
#include <memory>
#include <utility>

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

// The sound libraries loaded on a thread of their own, once, then the player opened on
// the window's thread and the clips wanted meanwhile played: the window's thread never
// waits for the libraries. A board nobody plays needs no sound: they come at the first
// sign of someone at the game (the pointer moved, a button, a key, a wheel or a touch)
// while the sound is on, before the card clicked plays its clip, or with the first clip
// wanted. Waits for the thread when it goes.
class TSoundStart : public QObject {
public:
    explicit TSoundStart(TForm1& form) : QObject(&form), FForm(form) {
        FLate.setSingleShot(true);
        FLate.setInterval(50);
        connect(&FLate, &QTimer::timeout, this, &TSoundStart::Load);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TSoundStart() override {
        if (FThread)
            FThread->wait();
    }
    void Play(int n) {
        if (FForm.SoundOpened()) {
            if (FForm.Player)
                FForm.Player->Play(n);
            return;
        }
        FPending.append(n);
        Begin();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            // Called once the repaint is over.
            if (FLate.isActive())
                QMetaObject::invokeMethod(this, &TSoundStart::Load, Qt::QueuedConnection);
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            if (!FSawInput) {
                FSawInput = true;
                if (FForm.Game->SoundOn)
                    Begin();
                else
                    QCoreApplication::instance()->removeEventFilter(this);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Mapping the libraries holds back the window's thread where it touches new memory,
    // as painting does: they are loaded once the picture of what is happening now is on
    // the screen, or in 50 ms if nothing is painted.
    void Begin() {
        if (FThread || FLate.isActive() || FForm.SoundOpened())
            return;
        QCoreApplication::instance()->installEventFilter(this);
        FLate.start();
    }
    void Load() {
        if (FThread)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        FLate.stop();
        FThread.reset(QThread::create(PreloadSoundModule));
        connect(FThread.get(), &QThread::finished, this,
                [this] { FForm.SoundCame(std::exchange(FPending, {})); });
        FThread->start();
    }

    TForm1& FForm;
    QList<int> FPending;
    QTimer FLate;
    bool FSawInput = false;
    std::unique_ptr<QThread> FThread;
};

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

std::unique_ptr<TForm1> StartWindows() {
    auto form1 = std::make_unique<TForm1>();
    auto* sound = new TSoundStart(*form1);
    form1->ClipPlayer = [sound](int n) { sound->Play(n); };
    return form1;
}
