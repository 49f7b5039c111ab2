#include "Windows.h"

#include "Form10.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "Form6.h"
#include "Form7.h"
#include "Form9.h"

#include <QObject>
#include <QTimer>

void CreateDialogs(TForm1& form1) {
    if (form1.DialogsCreated)
        return;
    form1.DialogsCreated = true;
    new TForm2(&form1);
    new TForm3(&form1);
    new TForm4(&form1);
    new TForm5(&form1);
    new TForm6(&form1);
    new TForm7(&form1);
    new TForm9(&form1);
    new TForm10(&form1, form1.Lists);
}

std::unique_ptr<TForm1> CreateWindows() {
    auto form1 = std::make_unique<TForm1>();
    CreateDialogs(*form1);
    return form1;
}

std::unique_ptr<TForm1> StartWindows() {
    auto form1 = std::make_unique<TForm1>();
    TForm1* form = form1.get();
    const auto rest = [form] {
        CreateDialogs(*form);
        form->OpenSound();
    };
    QObject::connect(form, &TForm1::FirstPainted, form, rest, Qt::QueuedConnection);
    // A board that is never painted (a minimised start, say) must not leave the game
    // without its dialogs: they come a quarter of a second after start-up all the same.
    QTimer::singleShot(250, form, rest);
    return form1;
}
