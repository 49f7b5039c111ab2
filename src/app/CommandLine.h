#pragma once

#include <QtMessageHandler>
#include <optional>

// Answers --help and --version and refuses anything else on the command line. Gives the
// exit status when the program should end now, nothing when the game should start.
std::optional<int> HandleCommandLine(int argc, char** argv);

// Whether a window system can be reached at all (a display named in the environment,
// or a platform chosen explicitly).
bool DisplayAvailable();
// Says on stderr that there is no display and gives the exit status.
int NoDisplay();

// While it lives, a platform that cannot start ends the program with one plain line
// and status 1 instead of Qt's abort; Qt's messages meanwhile are held back and
// passed on once Passed() is called.
class TPlatformGuard {
public:
    TPlatformGuard();
    ~TPlatformGuard();
    TPlatformGuard(const TPlatformGuard&) = delete;
    TPlatformGuard& operator=(const TPlatformGuard&) = delete;
    // The platform is up: the held messages go out and Qt's handling is back.
    void Passed();

private:
    QtMessageHandler FPrevious = nullptr;
    bool FActive = true;
};

// The game draws every pixel itself: on Wayland, shared-memory buffers spare it the GL
// stack (Mesa, LLVM) and most of its memory. Chooses them while it lives, unless the
// user chose the buffers; the programs the game starts (the browser) do not inherit
// the choice.
class TSharedMemoryBuffers {
public:
    TSharedMemoryBuffers();
    ~TSharedMemoryBuffers();
    TSharedMemoryBuffers(const TSharedMemoryBuffers&) = delete;
    TSharedMemoryBuffers& operator=(const TSharedMemoryBuffers&) = delete;
    // The platform has read the choice: it leaves the environment.
    void Taken();

private:
    bool FChosen = false;
};

// Where no session bus is set and none can be started, the screen-reader bridge would still
// fork to look for dbus-launch when the first window shows, and a fork from a threaded
// program can hang that show for good. Such a session has no screen reader to reach, so the
// bridge is told there is no bus, until the first window has shown; the programs the game
// starts later get the environment as it was.
class TNoSessionBus {
public:
    TNoSessionBus();
    ~TNoSessionBus();
    TNoSessionBus(const TNoSessionBus&) = delete;
    TNoSessionBus& operator=(const TNoSessionBus&) = delete;
    // The first window has shown: the environment is as it was.
    void Shown();

private:
    bool FSet = false;
};
