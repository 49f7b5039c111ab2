/*
 * Keeps one table per entry of BoardSizes, loads them all before passing on the first error, and
 * finds one by its card count.
 */
#include "HighScoreTables.h"

#include <optional>

THighScoreTables::THighScoreTables(const TSettingsStore& store) {
    for (std::size_t i = 0; i < FTables.size(); ++i)
        FTables[i] = std::make_unique<THighScoreList>(store, BoardSizes[i]);
}

void THighScoreTables::LoadHighScores() {
    std::optional<ERegistryException> failure;
    for (auto& table : FTables)
        try {
            table->LoadHighScores();
        } catch (const ERegistryException& e) {
            // One damaged file is one report, however many tables it holds.
            if (!failure)
                failure = e;
        }
    if (failure)
        throw *failure;
}

THighScoreList& THighScoreTables::Table(int cards) {
    for (auto& table : FTables)
        if (table->Cards() == cards)
            return *table;
    // BoardSizes ends with 48 and FTables follows its order, so the last is the 48-card table.
    return *FTables.back();
}
