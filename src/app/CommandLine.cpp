#include "CommandLine.h"

#include "BuildConfig.h"
#include "toolkit/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Said before the application object exists or while it starts.
QString Early(const char* source) {
    return Toolkit::TranslateEarly("CommandLine", source);
}

void Print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
    std::fflush(to);
}

int UsageError(const QString& what) {
    Print(stderr, QStringLiteral("tumbalo: %1\n%2\n")
                      .arg(what, CommandLine::tr("Try '%1' for more information.")
                                     .arg(QStringLiteral("tumbalo --help"))));
    return 2;
}

QString Env(const char* name) {
    return qEnvironmentVariable(name);
}

// Qt's messages held back while the platform starts.
QList<std::pair<QtMsgType, QString>> Held;

void HoldMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        Held.append({type, text});
        return;
    }
    // The platform could not start; nothing of Qt is usable, so end here, plainly.
    QString where;
    if (!Env("DISPLAY").isEmpty())
        where = Early(QT_TRANSLATE_NOOP("CommandLine", "the display \"%1\" cannot be opened"))
                    .arg(Env("DISPLAY"));
    else if (!Env("WAYLAND_DISPLAY").isEmpty())
        where =
            Early(QT_TRANSLATE_NOOP("CommandLine", "the Wayland display \"%1\" cannot be opened"))
                .arg(Env("WAYLAND_DISPLAY"));
    else
        where = Early(QT_TRANSLATE_NOOP("CommandLine",
                                        "no window can be opened on the platform \"%1\""))
                    .arg(Env("QT_QPA_PLATFORM"));
    Print(stderr,
          QStringLiteral("tumbalo: %1\n")
              .arg(Early(QT_TRANSLATE_NOOP("CommandLine", "cannot start: %1.")).arg(where)));
    std::_Exit(1);
}

// The two options, described in the language of the installed translation.
struct TOptions {
    QCommandLineParser Parser;
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                            CommandLine::tr("Show this help and exit.")};
    QCommandLineOption Version{{QStringLiteral("v"), QStringLiteral("version")},
                               CommandLine::tr("Show the version and exit.")};

    TOptions() {
        Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        Parser.setApplicationDescription(CommandLine::tr(
            "A card-matching memory game for children: find the pairs of creatures,\n"
            "and the unicorn pair for a bonus. It starts straight into play."));
        Parser.addOption(Help);
        Parser.addOption(Version);
    }
    // Whether the arguments ask for the game and nothing else.
    bool Start(const QStringList& arguments) {
        return Parser.parse(arguments) && Parser.positionalArguments().isEmpty() &&
               !Parser.isSet(Help) && !Parser.isSet(Version);
    }
    // Says what the arguments ask for and gives the exit status.
    int Answer(const QStringList& arguments) {
        if (!Parser.parse(arguments))
            return UsageError(Parser.errorText());
        if (!Parser.positionalArguments().isEmpty())
            return UsageError(CommandLine::tr("unexpected argument '%1'.")
                                  .arg(Parser.positionalArguments().first()));
        if (Parser.isSet(Help)) {
            // Qt names the executable as it was typed; the usage line names the command.
            const QString text = Parser.helpText();
            Print(stdout,
                  CommandLine::tr("Usage: tumbalo [options]") + text.mid(text.indexOf('\n')));
            return 0;
        }
        Print(stdout, QStringLiteral("tumbalo %1\n").arg(QLatin1String(BuildConfig::Version)));
        return 0;
    }
};

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (TOptions().Start(arguments))
        return std::nullopt;
    // Qt's own texts here ("Options:", the parser's errors) are translated only through an
    // application object. This one opens no window system, and the program ends after it.
    int count = argc;
    QCoreApplication app(count, argv);
    Toolkit::InstallTranslations();
    return TOptions().Answer(arguments);
}

bool DisplayAvailable() {
    // A platform chosen by hand (offscreen, say) is left to Qt; the guard catches a failure.
    return !Env("QT_QPA_PLATFORM").isEmpty() || !Env("DISPLAY").isEmpty() ||
           !Env("WAYLAND_DISPLAY").isEmpty();
}

int NoDisplay() {
    Print(stderr,
          QStringLiteral("tumbalo: %1\n")
              .arg(Early(QT_TRANSLATE_NOOP("CommandLine", "cannot start: %1."))
                       .arg(Early(QT_TRANSLATE_NOOP(
                           "CommandLine",
                           "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)")))));
    return 1;
}

TPlatformGuard::TPlatformGuard() {
    FPrevious = qInstallMessageHandler(HoldMessage);
}

TPlatformGuard::~TPlatformGuard() {
    Passed();
}

void TPlatformGuard::Passed() {
    if (!FActive)
        return;
    FActive = false;
    qInstallMessageHandler(FPrevious);
    const QMessageLogContext context;
    for (const auto& [type, text] : std::as_const(Held)) {
        if (FPrevious)
            FPrevious(type, context, text);
        else
            Print(stderr, text + QLatin1Char('\n'));
    }
    Held.clear();
}

namespace {

constexpr char BufferChoice[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
QtMessageHandler BeforeBuffers = nullptr;

// Qt takes "none" for a plugin it could not find and says so on every start, though
// shared memory is just what was asked for; those two lines are left out.
void QuietBufferChoice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtDebugMsg || type == QtInfoMsg) {
        const bool wayland = !context.category || qstrcmp(context.category, "qt.qpa.wayland") == 0;
        if (wayland && (text.contains(QLatin1String("Failed to load client buffer integration")) ||
                        text.contains(QLatin1String("Available client buffer integrations"))))
            return;
    }
    if (BeforeBuffers)
        BeforeBuffers(type, context, text);
    else
        Print(stderr, qFormatLogMessage(type, context, text) + QLatin1Char('\n'));
}

} // namespace

TSharedMemoryBuffers::TSharedMemoryBuffers() {
    // Set but empty counts as the user's choice too: Qt's default.
    if (!qEnvironmentVariableIsSet(BufferChoice)) {
        qputenv(BufferChoice, "none");
        FChosen = true;
        BeforeBuffers = qInstallMessageHandler(QuietBufferChoice);
    }
}

TSharedMemoryBuffers::~TSharedMemoryBuffers() {
    Taken();
}

void TSharedMemoryBuffers::Taken() {
    if (FChosen) {
        qunsetenv(BufferChoice);
        qInstallMessageHandler(BeforeBuffers);
    }
    FChosen = false;
}

namespace {

constexpr char BusAddress[] = "DBUS_SESSION_BUS_ADDRESS";

// libdbus's own order: the address, then the user's bus in the runtime folder, then
// dbus-launch.
bool SessionBusReachable() {
    if (!qEnvironmentVariableIsEmpty(BusAddress))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return true;
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
}

} // namespace

TNoSessionBus::TNoSessionBus() {
    if (!SessionBusReachable()) {
        // An address of no known kind fails at once, without a child process.
        qputenv(BusAddress, "disabled:");
        FSet = true;
    }
}

TNoSessionBus::~TNoSessionBus() {
    Shown();
}

void TNoSessionBus::Shown() {
    if (FSet)
        qunsetenv(BusAddress);
    FSet = false;
}
