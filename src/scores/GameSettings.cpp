/*
 * Defines the grown-ups' choices with their allowed texts and defaults, and moves them and the two
 * players' names between memory and one section of the store. A stored text reaches
 * TGrownUpSettings only through TSetting::Read, which swaps anything not allowed for the default.
 * Reads turn a store error into a default, while writes let it through to the caller.
 * ReadBoardSize and ReadHomepageAllowed ask the store afresh, so they miss a choice that is in
 * effect but could not be saved.
 */
#include "GameSettings.h"

const TSetting BoardSizeSetting{QStringLiteral("Cards"),
                                {QStringLiteral("12"), QStringLiteral("24"), QStringLiteral("48")},
                                QStringLiteral("48")};

const TSetting HomepageSetting{
    QStringLiteral("Homepage"), {QStringLiteral("1"), QStringLiteral("0")}, QStringLiteral("1")};

const TSetting PlayersSetting{
    QStringLiteral("Players"),
    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("computer")},
    QStringLiteral("1")};

const TSetting MemorySetting{
    QStringLiteral("Memory"),
    {QStringLiteral("easily"), QStringLiteral("sometimes"), QStringLiteral("rarely")},
    QStringLiteral("sometimes")};

const TSetting SayNamesSetting{
    QStringLiteral("SayNames"), {QStringLiteral("1"), QStringLiteral("0")}, QStringLiteral("0")};

namespace {

// English and every translation, as the game ships them.
// Empty first: the language chosen for the game (the desktop's, or for the cards the game's).
QList<QString> Languages() {
    return {QString(),
            QStringLiteral("en"),
            QStringLiteral("de"),
            QStringLiteral("fr"),
            QStringLiteral("es"),
            QStringLiteral("it"),
            QStringLiteral("pt_BR"),
            QStringLiteral("nl"),
            QStringLiteral("pl"),
            QStringLiteral("hu")};
}

} // namespace

const TSetting LanguageSetting{QStringLiteral("Language"), Languages(), {}};

const TSetting CardLanguageSetting{QStringLiteral("CardLanguage"), Languages(), {}};

QList<const TSetting*> GrownUpSettings() {
    return {&BoardSizeSetting, &HomepageSetting, &SayNamesSetting,    &PlayersSetting,
            &MemorySetting,    &LanguageSetting, &CardLanguageSetting};
}

TPlayerNames TPlayerNames::Read(const TSettingsStore& store) {
    TPlayerNames names;
    // Each name is read and guarded on its own, so an error on one leaves the other intact; a name
    // of blanks only trims to nothing and gives way to its default.
    const auto read = [&store](const QString& value, const QString& fallback) {
        try {
            const QString name = store.ReadText(SettingsSection, value, fallback).trimmed();
            return name.isEmpty() ? fallback : name;
        } catch (const ERegistryException&) {
            return fallback;
        }
    };
    names.First = read(FirstNameValue, FirstNameDefault);
    names.Second = read(SecondNameValue, SecondNameDefault);
    return names;
}

void TPlayerNames::Store(const TSettingsStore& store) {
    // The members themselves are trimmed before the write, so they keep the cleaned names even
    // when it throws.
    First = First.trimmed().isEmpty() ? FirstNameDefault : First.trimmed();
    Second = Second.trimmed().isEmpty() ? SecondNameDefault : Second.trimmed();
    TSettingsBatch batch;
    batch.WriteText(FirstNameValue, First);
    batch.WriteText(SecondNameValue, Second);
    store.WriteBatch(SettingsSection, batch);
}

QString TSetting::Read(const TSettingsStore& store) const {
    try {
        const QString stored = store.ReadText(SettingsSection, Name, Default).trimmed();
        // For the board size, " 24 " trims to "24" and passes, while "36" is not in the list and
        // becomes "48".
        return Knows(stored) ? stored : Default;
    } catch (const ERegistryException&) {
        return Default;
    }
}

int ReadBoardSize(const TSettingsStore& store) {
    // Read yields only a listed text or the default, so this is 12, 24 or 48 and never the 0 of a
    // failed conversion.
    return BoardSizeSetting.Read(store).toInt();
}

bool ReadHomepageAllowed(const TSettingsStore& store) {
    return HomepageSetting.Read(store) != QLatin1String("0");
}

QString HighScoresSectionOf(int cards) {
    if (cards == 48)
        return HighScoresSection;
    return HighScoresSection + QString::number(cards);
}

TGrownUpSettings::TGrownUpSettings() {
    for (const TSetting* setting : GrownUpSettings())
        FValues.append({setting, setting->Default});
}

void TGrownUpSettings::Load(const TSettingsStore& store) {
    for (auto& [setting, value] : FValues)
        value = setting->Read(store);
}

QString TGrownUpSettings::Value(const TSetting& setting) const {
    // Matched by name and not by address, so a copy of a setting finds its value too.
    for (const auto& [known, value] : FValues)
        if (known->Name == setting.Name)
            return value;
    return setting.Default;
}

void TGrownUpSettings::Store(const TSettingsStore& store,
                             const QList<std::pair<QString, QString>>& values) {
    TSettingsBatch batch;
    for (const auto& [name, value] : values)
        for (auto& [setting, current] : FValues)
            if (setting->Name == name && setting->Knows(value)) {
                // Only a pair that passed both tests is written, so the store gets no text that
                // Read would reject.
                current = value;
                batch.WriteText(name, value);
            }
    if (!batch.Values().isEmpty())
        store.WriteBatch(SettingsSection, batch);
}
