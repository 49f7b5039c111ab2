#include "toolkit/Application.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form5.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form9.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Toolkit::SetTitle(QStringLiteral("Tumbalo"));

    // Created in this order and kept for the whole run.
    auto form1 = std::make_unique<TForm1>();
    // The dialogs start hidden and belong to the main window.
    new TForm2(form1.get());
    new TForm5(form1.get());
    new TForm6(form1.get());
    new TForm7(form1.get());
    new TForm9(form1.get());

    form1->show();
    return QApplication::exec();
}
