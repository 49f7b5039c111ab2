#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A configuration folder of the test's own, so the user's settings are never touched.
class TConfigFolder {
public:
    TConfigFolder() { Use(); }
    // Points the store at this folder.
    void Use() const { qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDir.path())); }
    QString Path() const { return FDir.path(); }
    QString MakerFolder() const { return FDir.path() + QStringLiteral("/Quarnhelm"); }
    QString File() const { return MakerFolder() + QStringLiteral("/Tumbalo.conf"); }

    // Writes the settings file by hand, as an editor or another program would.
    void WriteFile(const QByteArray& content) const {
        QDir().mkpath(MakerFolder());
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }
    QByteArray ReadFile() const {
        QFile file(File());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every entry of the folder, recursively: what the program has created.
    QStringList Contents() const {
        QStringList found;
        QDir dir(FDir.path());
        for (const QFileInfo& info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            found << info.fileName();
            if (info.isDir())
                for (const QString& inner :
                     QDir(info.filePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                    found << info.fileName() + u'/' + inner;
        }
        return found;
    }

private:
    QTemporaryDir FDir;
};
