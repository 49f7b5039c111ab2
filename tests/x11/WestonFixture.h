#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private weston compositor for one test: headless, or as a window on the
// test's X server (whose pointer then drives it), optionally with XWayland.
class TWeston {
public:
    enum class TBackend { Headless, InXServer };

    TWeston() = default;
    TWeston(const TWeston&) = delete;
    TWeston& operator=(const TWeston&) = delete;
    ~TWeston();

    // Starts weston with an output of the given size and waits until clients can
    // connect (and, with xwayland, until its X server is named).
    bool Start(TBackend backend, bool xwayland, QSize output = {1280, 1024});
    void Stop();

    // The environment a program needs to show its windows here: natively on
    // Wayland, or through XWayland.
    QStringList Environment(bool throughXWayland) const;
    // The whole output, as the compositor shows it.
    QImage Screenshot() const;

private:
    QTemporaryDir FRuntime;
    QProcess FProcess;
    QString FXDisplay;
};

// Where the main window's skin lies in a screenshot (its top-left corner), found
// by its bare wood; (-1, -1) when it is not on the screen.
QPoint FindMainSkin(const QImage& screen);
