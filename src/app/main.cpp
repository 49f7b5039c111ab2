#include "toolkit/Application.h"
#include "windows/Windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    Toolkit::TApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Toolkit::SetTitle(QStringLiteral("Tumbalo"));

    // Created once and kept for the whole run.
    const auto form1 = StartWindows();

    form1->show();
    return QApplication::exec();
}
