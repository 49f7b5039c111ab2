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
