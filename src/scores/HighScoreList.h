#pragma once

#include "SettingsStore.h"

#include <QList>
#include <QString>
#include <functional>

// One entry of the table.
class TRekord {
public:
    TRekord(const QString& nev, qint32 pont) : Nev(nev), Pont(pont) {}

    QString Nev;
    qint32 Pont = 0;
};

// The table's order: -1 when a scores more than b, 0 when equal, 1 when less.
int CompareByScore(const TRekord& a, const TRekord& b);

// The ten best scores of one board size, position 1 the highest, kept in that board's
// section of the store (HighScoresSectionOf) as "nev1".."nev10" and "pont1".."pont10".
//
// Start-up: construct it on the store (it then holds the default table) and call
// LoadHighScores inside a try block. When it throws, the table is complete all the same;
// show the exception's Message() once and go on:
//     try { HighScoreList.LoadHighScores(); } catch (const ERegistryException& e) { report }
class THighScoreList {
public:
    static constexpr int Size = 10;

    // The default table of a board of `cards` cards until loaded; the store must outlive
    // the table.
    explicit THighScoreList(const TSettingsStore& store, int cards = 48);

    // The number of cards of the board whose table this is.
    int Cards() const { return FCards; }

    int Count() const { return int(FItems.size()); }
    // The entry at position 1 to 10.
    const TRekord& Entry(int position) const { return FItems.at(position - 1); }
    // Whether a round's score enters the table: not lower than the tenth.
    bool Admits(qint32 score) const;
    // Whether an entry of this table has not reached the store yet.
    bool HasUnsaved() const { return !FUnsaved.isEmpty(); }

    // Reads all twenty values from one reading of the store and sorts them. A value that
    // cannot be read takes its default and the rest is still read; then the first such
    // error is thrown, so a caller reports it once and finds ten entries all the same.
    void LoadHighScores();
    // Adds the new entry to the table as the file holds it now: it replaces the tenth entry
    // there. When another copy of the game saved since, the entry must also reach that table,
    // so it never pushes out an entry of the other's. Saves the table, which this one then
    // becomes. When the save throws, the entry goes into this table instead, which keeps it,
    // and the next save that works stores it too.
    void AddHighScore(const QString& name, qint32 score);
    // Saves this table's entries together with the stored ones: each entry of this table
    // that the stored table lacks joins it and the ten best stay, so no entry another copy
    // saved is lost. This table then becomes that one. Written as one update of the file;
    // throws "Failed to set data for 'nev1'" when it fails, and this table stays as it was.
    void SaveHighScores();

    // What stands in for a missing entry at a position: the 48-card table's scores, in
    // proportion to the board's cards, so a child on a small board can enter it too.
    static TRekord DefaultEntry(int position, int cards = 48);

private:
    using TTable = QList<TRekord>;
    // Puts a new entry in place of the tenth and sorts; an entry that ties goes below.
    static void Insert(TTable& table, const TRekord& entry);
    // Saves what `merge` makes of the stored table, and takes that table on.
    void Merge(const std::function<void(TTable&)>& merge);

    const TSettingsStore& FStore;
    int FCards;
    QString FSection;
    QList<TRekord> FItems;
    // Entries of this table whose save failed, oldest first.
    TTable FUnsaved;
};
