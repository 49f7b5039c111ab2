#pragma once

#include "ERegistryException.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

class QSettings;

// The game's two sections. Start-up reads the sound switch with
//     ReadSwitch(SettingsSection, "Sound", true)
// and, when that throws ERegistryException, reports its Message() and keeps sound on.
inline const QString SettingsSection = QStringLiteral("Software\\Quarnhelm\\Tumbalo\\Settings");
inline const QString HighScoresSection = QStringLiteral("Software\\Quarnhelm\\Tumbalo\\HighScores");

// One reading of a section: every value as the file held it when the view was taken.
class TSettingsView {
public:
    TSettingsView(TSettingsView&&) noexcept;
    ~TSettingsView();

    // The stored text; the fallback only when the value is missing. Throws ERegistryException
    // when the value is not text ("Invalid data type") or cannot be decoded ("Failed to get data").
    QString ReadText(const QString& name, const QString& fallback) const;
    // The stored number (leading spaces and one sign allowed); the fallback when it is missing,
    // malformed or outside 32 bits. Throws as ReadText.
    qint32 ReadNumber(const QString& name, qint32 fallback) const;
    // On when the stored number is not 0; a missing or malformed one gives the fallback.
    bool ReadSwitch(const QString& name, bool fallback) const;

private:
    friend class TSettingsStore;
    TSettingsView(std::unique_ptr<QSettings> settings, QString group);
    std::unique_ptr<QSettings> FSettings; // null when the section names no file
    QString FGroup;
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
// of the file <maker>/<program>.conf in the user's configuration folder. Nothing is kept
// between operations: every read sees the file as it is now, every write reaches it at once.
class TSettingsStore {
public:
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
};
