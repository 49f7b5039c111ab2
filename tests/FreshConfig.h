#pragma once

#include <QTemporaryDir>

// Points the settings at an empty folder of its own for as long as it lives.
class TFreshConfig {
public:
    TFreshConfig() : FOld(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", FDir.path().toLocal8Bit());
    }
    ~TFreshConfig() { qputenv("XDG_CONFIG_HOME", FOld); }
    TFreshConfig(const TFreshConfig&) = delete;
    TFreshConfig& operator=(const TFreshConfig&) = delete;

    QString Path() const { return FDir.path(); }
    // Writes the settings file by hand.
    void Write(const QByteArray& text) const;

private:
    QTemporaryDir FDir;
    QByteArray FOld;
};

#include <QDir>
#include <QFile>

inline void TFreshConfig::Write(const QByteArray& text) const {
    QDir(FDir.path()).mkpath(QStringLiteral("Quarnhelm"));
    QFile file(FDir.filePath(QStringLiteral("Quarnhelm/Tumbalo.conf")));
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}
