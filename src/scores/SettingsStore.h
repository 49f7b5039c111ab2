#pragma once

#include "ERegistryException.h"

#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>

class QSettings;

// The game's two sections. Start-up reads the sound switch with
//     ReadSwitch(SettingsSection, "Sound", true)
// and, when that throws ERegistryException (a damaged file), reports its Message() and keeps
// sound on.
inline const QString SettingsSection = QStringLiteral("Software\\Quarnhelm\\Tumbalo\\Settings");
inline const QString HighScoresSection = QStringLiteral("Software\\Quarnhelm\\Tumbalo\\HighScores");

// One reading of a section: every value as the file held it when the view was taken.
class TSettingsView {
public:
    TSettingsView(TSettingsView&&) noexcept;
    ~TSettingsView();

    // The stored text; the fallback when the value is missing or is not text. Throws
    // ERegistryException when the file is damaged beyond reading ("Failed to get data").
    QString ReadText(const QString& name, const QString& fallback) const;
    // The stored number (leading spaces and one sign allowed); the fallback when it is missing,
    // malformed or outside 32 bits. Throws as ReadText.
    qint32 ReadNumber(const QString& name, qint32 fallback) const;
    // On when the stored number is not 0; a missing or malformed one gives the fallback.
    bool ReadSwitch(const QString& name, bool fallback) const;

private:
    friend class TSettingsStore;
    TSettingsView(std::unique_ptr<QSettings> settings, QString group, bool damaged);
    std::unique_ptr<QSettings> FSettings; // null when there is no file to read
    QString FGroup;
    bool FDamaged = false;
};

// Values to write together; every kind is kept as its text.
class TSettingsBatch {
public:
    void WriteText(const QString& name, const QString& text);
    void WriteNumber(const QString& name, qint32 number);
    void WriteSwitch(const QString& name, bool on);
    const QList<std::pair<QString, QString>>& Values() const { return FValues; }

private:
    QList<std::pair<QString, QString>> FValues;
};

// The per-user settings. Section "Software\<maker>\<program>\<group>" is the group <group>
// of the file <maker>/<program>.conf in the user's configuration folder ($XDG_CONFIG_HOME when
// it is an absolute path, else ~/.config). Nothing is kept between operations: every read
// sees the file as it is now, every write reaches it at once.
//
// Only a regular file of at most MaxFileSize bytes is read. Anything else at that place (a
// folder, a FIFO, a device) reads as no file at all; a larger file reads as damaged: the first
// read of it throws "Failed to get data", later ones give defaults. Neither is ever written.
//
// A write replaces the file by a new one made under a hidden name of the store's own; nothing
// else in the folder is ever created, removed, renamed or written. A save waits up to 5 s for
// another copy of the game that is saving; on the window's thread the windows stay alive
// meanwhile.
class TSettingsStore {
public:
    static constexpr qint64 MaxFileSize = 1 << 20;

    // The file that keeps a section; empty when there is none (no configuration folder).
    static QString FileOf(const QString& section);

    QString ReadText(const QString& section, const QString& name, const QString& fallback) const;
    qint32 ReadNumber(const QString& section, const QString& name, qint32 fallback) const;
    bool ReadSwitch(const QString& section, const QString& name, bool fallback) const;

    // Each write stores its value as text, replacing a value of any kind. Throws
    // ERegistryException: "Failed to create key" when the file's folder cannot be made,
    // "Failed to set data" when the value does not reach the file.
    void WriteText(const QString& section, const QString& name, const QString& text) const;
    void WriteNumber(const QString& section, const QString& name, qint32 number) const;
    void WriteSwitch(const QString& section, const QString& name, bool on) const;

    // A reading of the whole section at once, so values read together belong together.
    TSettingsView View(const QString& section) const;
    // Writes every value of the batch in one replacement of the file: afterwards the file
    // holds all of them or, on failure, none. A failure names the batch's first value.
    void WriteBatch(const QString& section, const TSettingsBatch& batch) const;
    // Reads the section and writes what `change` makes of it, with every other copy of the
    // game kept out in between, so nothing another copy wrote meanwhile is lost. An empty
    // batch writes nothing. Throws as WriteBatch; `change` may throw to give up.
    void Update(const QString& section,
                const std::function<TSettingsBatch(const TSettingsView&)>& change) const;

private:
    struct TFileId {
        dev_t Device;
        ino_t Inode;
        qint64 Size;
        qint64 Modified;
        bool operator==(const TFileId&) const = default;
    };
    // Damaged files already reported, so one file is reported once.
    mutable QList<TFileId> FReported;
    // When a write last gave up waiting for another copy's lock.
    mutable std::optional<std::chrono::steady_clock::time_point> FGaveUp;
};

// Held around each wait of a save on the window's thread, so that the program's own count
// of nested loops sees the store's (a request to end then waits for the main loop). Set
// once by the windows; unset, a wait holds nothing.
using TStoreLoopGuard = std::function<std::shared_ptr<void>()>;
void SetStoreLoopGuard(TStoreLoopGuard guard);
