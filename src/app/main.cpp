#include "toolkit/Application.h"
#include "windows/Form1.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Toolkit::SetTitle(QStringLiteral("Tumbalo"));

    // Created in this order and kept for the whole run.
    auto form1 = std::make_unique<TForm1>();

    form1->show();
    return QApplication::exec();
}
