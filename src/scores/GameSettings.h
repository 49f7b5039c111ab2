#pragma once

#include "SettingsStore.h"

#include <QList>
#include <QString>

// One setting of the grown-ups' window: a value of the Settings section that holds one
// of a few texts. A new setting is one more of these and one more row of the window.
struct TSetting {
    QString Name;          // the value's name in the Settings section
    QList<QString> Values; // what may be stored, in the window's order
    QString Default;

    // The stored value; the default when it is missing, not one of Values, or cannot be
    // read at all. Never throws and never reports: a grown-up's choice that was lost is
    // simply asked again.
    QString Read(const TSettingsStore& store) const;
    // Whether a text is one of Values.
    bool Knows(const QString& value) const { return Values.contains(value); }
};

// Cards on the board: "12", "24" or "48".
extern const TSetting BoardSizeSetting;
// Whether the Visit homepage button is there: "1" allowed, "0" not.
extern const TSetting HomepageSetting;
// Who plays: "1" one player, "2" two players, "computer" a child against the computer.
extern const TSetting PlayersSetting;
// How the computer's creature remembers: "easily", "sometimes" or "rarely" it forgets.
extern const TSetting MemorySetting;
// Whether a turned card's creature is said aloud: "1" yes, "0" no (at first).
extern const TSetting SayNamesSetting;

// The game's language: "" the desktop's, else "en" or a translation's ("de", "pt_BR").
extern const TSetting LanguageSetting;
// The language of the cards' words: "" the game's, else one of LanguageSetting's others.
extern const TSetting CardLanguageSetting;

// The settings of the window, in its order.
QList<const TSetting*> GrownUpSettings();

// The grown-ups' choices in effect for this run: read once at start-up, changed by the
// settings window. A choice that could not be stored stays in effect all the same, as
// the sound switch does.
class TGrownUpSettings {
public:
    // Every setting's default.
    TGrownUpSettings();

    // Every setting as stored; never throws.
    void Load(const TSettingsStore& store);
    QString Value(const TSetting& setting) const;
    // Puts the values (setting name to value) in effect, then stores them in one write.
    // Unknown names and values are left out. Throws ERegistryException when the write fails.
    void Store(const TSettingsStore& store, const QList<std::pair<QString, QString>>& values);

    int BoardSize() const { return Value(BoardSizeSetting).toInt(); }
    // Who plays and how the computer remembers: values of their settings.
    QString Players() const { return Value(PlayersSetting); }
    QString Memory() const { return Value(MemorySetting); }
    bool HomepageAllowed() const { return Value(HomepageSetting) != QLatin1String("0"); }
    bool SayNames() const { return Value(SayNamesSetting) == QLatin1String("1"); }
    // Empty for the desktop's language, or for the cards the game's.
    QString Language() const { return Value(LanguageSetting); }
    QString CardLanguage() const { return Value(CardLanguageSetting); }

private:
    QList<std::pair<const TSetting*, QString>> FValues;
};

// Every board size, smallest first, and the one a new player starts on.
inline constexpr int BoardSizes[] = {12, 24, 48};
inline constexpr int DefaultBoardSize = 48;

// The number of cards the next round is dealt with.
int ReadBoardSize(const TSettingsStore& store);
bool ReadHomepageAllowed(const TSettingsStore& store);

// The name of the first player: the last name entered for the high-score table.
inline const QString FirstNameValue = QStringLiteral("Lastuser");
inline const QString FirstNameDefault = QStringLiteral("Anonymous");
// The name of the second player of a round of two.
inline const QString SecondNameValue = QStringLiteral("Seconduser");
inline const QString SecondNameDefault = QStringLiteral("Friend");

// The two players' names as stored, each its default when missing or unreadable. A name
// is plain text: never read as markup.
struct TPlayerNames {
    QString First = FirstNameDefault;
    QString Second = SecondNameDefault;

    static TPlayerNames Read(const TSettingsStore& store);
    // Both, in one write; an empty name stands for its default. Throws
    // ERegistryException when the write fails.
    void Store(const TSettingsStore& store);
};

// The section of a board's high-score table. The 48-card table keeps the section the
// game has always used, so tables saved before there were other boards stay its own.
QString HighScoresSectionOf(int cards);
