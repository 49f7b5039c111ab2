#pragma once

#include "GameSettings.h"
#include "HighScoreList.h"

#include <array>
#include <iterator>
#include <memory>

// One high-score table for each board size, each in a section of its own.
class THighScoreTables {
public:
    // The default tables until loaded; the store must outlive them.
    explicit THighScoreTables(const TSettingsStore& store);

    // Loads every table. A value that cannot be read takes its default and the rest is
    // still read; then the first such error is thrown, so it is reported once.
    void LoadHighScores();
    // The table of a board of `cards` cards; the 48-card table for a size there is none of.
    THighScoreList& Table(int cards);

private:
    std::array<std::unique_ptr<THighScoreList>, std::size(BoardSizes)> FTables;
};
