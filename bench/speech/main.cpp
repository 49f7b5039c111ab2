// bench_speech: the cards' 25 words rendered by each engine the game uses, in every
// language it ships (render time of the first word and of the rest, heard length), then
// the CPU that a player costs over idle seconds after saying 50 names, against the same
// player before it said any, on a private sound server.
//
//   bench_speech [idle seconds]     (default 10)
#include "PulseFixture.h"
#include "SoundClips.h"
#include "sound/SoundPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

const char* const Words[25] = {
    "Unicorn", "Ant",       "Bee",      "Cat",     "Deer",  "Elephant", "Fox",  "Goose",   "Hippo",
    "Iguana",  "Jellyfish", "Kangaroo", "Lizard",  "Mouse", "Narwhal",  "Owl",  "Penguin", "Quail",
    "Rabbit",  "Snail",     "Turtle",   "Vulture", "Wolf",  "Yak",      "Zebra"};

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double IdlePercent(int seconds) {
    const double c0 = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // A plain event loop sleeps; QTest::qWait would wake every few milliseconds.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (CpuSeconds() - c0) / (double(wall.elapsed()) / 1000.0);
}

void Render(const char* label, const TSpeechLibraries& libraries, const QString& language) {
    TSynthesizer synthesizer(libraries);
    double first = 0, rest = 0, worst = 0, heard = 0, longest = 0;
    for (int i = 0; i < 25; ++i) {
        QElapsedTimer t;
        t.start();
        const TUtterance said =
            synthesizer.Render(QString::fromLatin1(Words[i]) + QLatin1Char('!'), language);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        (i == 0 ? first : rest) += ms;
        worst = qMax(worst, ms);
        const double length = double(said.size()) * 1000 / TSynthesizer::Rate;
        heard += length;
        longest = qMax(longest, length);
    }
    std::printf(
        "%-14s %-9s render: first %5.1f ms, then mean %5.1f max %5.1f ms; heard: mean %4.0f "
        "max %4.0f ms\n",
        label, qPrintable(synthesizer.LastEngine()), first, rest / 24, worst, heard / 25, longest);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int idle = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    TSpeechLibraries noFlite;
    noFlite.Flite = noFlite.FliteVoice = QStringLiteral("libtumbalo-no-such-engine.so");
    Render("en", {}, QStringLiteral("en"));
    for (const char* language : {"en", "de", "fr", "es", "it", "pt-BR", "nl", "pl", "hu"})
        Render(language, noFlite, QString::fromLatin1(language));

    TPulseServer server;
    QString error;
    if (!TPulseServer::Installed() || !server.Start(&error)) {
        std::printf("no private sound server: %s\n", qPrintable(error));
        return 0;
    }
    qputenv("PULSE_SERVER", server.Address().toLocal8Bit());
    TSoundPlayer player(Clips(), nullptr);
    const double before = IdlePercent(idle);
    IVoiceOutput* voice = player.Voice();
    for (int i = 0; i < 50; ++i) {
        player.Play(0);
        voice->Say(QString::fromLatin1(Words[i % 25]) + QLatin1Char('!'), QStringLiteral("en"));
        if (i % 2)
            player.Play(1);
        QTest::qWait(120);
    }
    WaitUntil([&] { return voice->PendingMs() == 0; }, 60000);
    // The last chime follows the last name; then both streams close.
    WaitUntil([&] { return server.SinkInputs() == 0; }, 10000);
    const int streams = server.SinkInputs();
    const double after = IdlePercent(idle);
    std::printf("streams left open: %d\n", streams);
    std::printf("idle CPU over %d s: %.3f %% of a core before any name, %.3f %% after 50 names\n",
                idle, before, after);
    return 0;
}
