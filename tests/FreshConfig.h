#pragma once

#include <QTemporaryDir>

// Points the settings at an empty folder of its own for as long as it lives, and the
// runtime folder too: without one the sound library makes a folder in /tmp for each new
// settings folder, and tries every name it made before first.
class TFreshConfig {
public:
    TFreshConfig() : FOld(qgetenv("XDG_CONFIG_HOME")), FOldRuntime(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", FRuntime.path().toLocal8Bit());
    }
    ~TFreshConfig() {
        qputenv("XDG_CONFIG_HOME", FOld);
        if (FOldRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", FOldRuntime);
    }
    TFreshConfig(const TFreshConfig&) = delete;
    TFreshConfig& operator=(const TFreshConfig&) = delete;

    QString Path() const { return FDir.path(); }
    // Writes the settings file by hand.
    void Write(const QByteArray& text) const;

private:
    QTemporaryDir FDir, FRuntime;
    QByteArray FOld, FOldRuntime;
};

#include <QDir>
#include <QFile>

inline void TFreshConfig::Write(const QByteArray& text) const {
    QDir(FDir.path()).mkpath(QStringLiteral("Quarnhelm"));
    QFile file(FDir.filePath(QStringLiteral("Quarnhelm/Tumbalo.conf")));
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}
