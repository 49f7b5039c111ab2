// The game's sound module as the game finds it: whatever lies at the module's path, the
// game starts at once, and anything but the module is named plainly on stderr.
#include "media/SoundOutput.h"
#include "media/WaveList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What the loader writes to stderr while it runs.
class TStderr {
public:
    TStderr() {
        std::fflush(stderr);
        FSaved = ::dup(2);
        FFile = std::tmpfile();
        ::dup2(::fileno(FFile), 2);
    }
    ~TStderr() { Restore(); }
    QByteArray Text() {
        Restore();
        std::rewind(FFile);
        QByteArray text;
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, FFile)) > 0;)
            text.append(buffer, qsizetype(n));
        return text;
    }

private:
    void Restore() {
        if (FSaved < 0)
            return;
        std::fflush(stderr);
        ::dup2(FSaved, 2);
        ::close(FSaved);
        FSaved = -1;
    }
    int FSaved = -1;
    std::FILE* FFile = nullptr;
};

} // namespace

class LoaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    // Loads the module at path on another thread; false when that does not end at once.
    // A loader stuck on a FIFO is freed by opening its other end.
    bool LoadPromptly(const QString& path, std::unique_ptr<ISoundOutput>& player, QByteArray& err) {
        TStderr capture;
        auto load =
            std::async(std::launch::async, [&] { return OpenSoundOutputFrom(path, TWaveList()); });
        const bool prompt = load.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        if (!prompt) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            load.wait();
        }
        player = load.get();
        err = capture.Text();
        return prompt;
    }

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }

    void notTheModule_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("says");
        QTest::newRow("missing") << "missing" << QByteArray("is missing");
        QTest::newRow("folder") << "folder" << QByteArray("is not a regular file");
        QTest::newRow("fifo") << "fifo" << QByteArray("is not a regular file");
        QTest::newRow("socket") << "socket" << QByteArray("is not a regular file");
        QTest::newRow("empty file") << "empty" << QByteArray("cannot be loaded: ");
        QTest::newRow("text file") << "text" << QByteArray("cannot be loaded: ");
        QTest::newRow("another library")
            << "library"
            << QByteArray("is not Tumbalo's sound module: it has no entry point "
                          "TumbaloOpenSoundOutput");
    }
    // Each is refused at once, with one line that names the file and what is wrong with it.
    void notTheModule() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, says);
        const QString path = FDir.filePath(kind + QStringLiteral("/libtumbalo-sound.so"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        int listener = -1;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("socket")) {
            listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(path);
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else if (kind != QLatin1String("missing")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                file.write("This is not a library.\n");
            else if (kind == QLatin1String("library")) {
                QFile other(QStringLiteral("/usr/lib/x86_64-linux-gnu/libz.so.1"));
                if (!other.open(QIODevice::ReadOnly))
                    QSKIP("no other library to stand in for the module");
                file.write(other.readAll());
            }
        }
        std::unique_ptr<ISoundOutput> player;
        QByteArray err;
        const bool prompt = LoadPromptly(path, player, err);
        if (listener >= 0)
            ::close(listener);
        QVERIFY2(prompt, "the loader waited");
        QVERIFY(!player);
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("tumbalo: no sound: " + QFile::encodeName(path) + ' '),
                 err.constData());
        QVERIFY2(err.contains(says), err.constData());
        QVERIFY2(!err.contains("Unknown error"), err.constData());
    }

    void truncatedModule_data() {
        QTest::addColumn<qint64>("length"); // negative: counted from the end
        QTest::addColumn<bool>("refused");  // else it may load: what is cut may be unmapped
        for (qint64 length : {1LL, 64LL, 100LL, 1000LL, 5000LL, 20000LL})
            QTest::newRow(qPrintable(QString::number(length))) << length << true;
        for (qint64 length : {100000LL, -4096LL, -1LL})
            QTest::newRow(qPrintable(QString::number(length))) << length << false;
    }
    // A module cut short anywhere is refused with one line before it is mapped; mapping it
    // would kill the game at the first page past its end.
    void truncatedModule() {
        QFETCH(qint64, length);
        QFETCH(bool, refused);
        QFile real(QStringLiteral(TUMBALO_SOUND_MODULE));
        QVERIFY(real.open(QIODevice::ReadOnly));
        const QByteArray whole = real.readAll();
        const qint64 keep = length < 0 ? whole.size() + length : length;
        if (keep >= whole.size())
            QSKIP("the module is smaller than that");
        const QString path = FDir.filePath(QStringLiteral("cut%1/libtumbalo-sound.so").arg(keep));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QCOMPARE(cut.write(whole.left(keep)), keep);
        cut.close();

        std::unique_ptr<ISoundOutput> player;
        QByteArray err;
        QVERIFY(LoadPromptly(path, player, err));
        if (refused)
            QVERIFY(!player);
        if (player)
            return;
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(
            err.startsWith("tumbalo: no sound: " + QFile::encodeName(path) + " cannot be loaded: "),
            err.constData());
    }

    // The module the build makes opens a player, and says nothing.
    void theRealModuleOpensAPlayer() {
        std::unique_ptr<ISoundOutput> player;
        QByteArray err;
        QVERIFY(LoadPromptly(QStringLiteral(TUMBALO_SOUND_MODULE), player, err));
        QVERIFY2(player, err.constData());
        QVERIFY2(err.isEmpty(), err.constData());
    }
};

QTEST_GUILESS_MAIN(LoaderTest)
#include "tst_loader.moc"
