#include "HighScoreList.h"

#include "GameSettings.h"

#include <algorithm>
#include <optional>

namespace {

QString NameKey(int position) {
    return QStringLiteral("nev%1").arg(position);
}

QString ScoreKey(int position) {
    return QStringLiteral("pont%1").arg(position);
}

void SortTable(QList<TRekord>& table) {
    // Stable, so an entry that ties with others stays below them.
    std::stable_sort(table.begin(), table.end(),
                     [](const TRekord& a, const TRekord& b) { return CompareByScore(a, b) < 0; });
}

// The stored table, sorted; the first value that cannot be read goes into `failure`.
QList<TRekord> ReadTable(const TSettingsView& view, int cards,
                         std::optional<ERegistryException>& failure) {
    QList<TRekord> items;
    for (int position = 1; position <= THighScoreList::Size; ++position) {
        TRekord entry = THighScoreList::DefaultEntry(position, cards);
        try {
            entry.Pont = view.ReadNumber(ScoreKey(position), entry.Pont);
        } catch (const ERegistryException& e) {
            if (!failure)
                failure = e;
        }
        try {
            entry.Nev = view.ReadText(NameKey(position), entry.Nev);
        } catch (const ERegistryException& e) {
            if (!failure)
                failure = e;
        }
        items.append(entry);
    }
    SortTable(items);
    return items;
}

} // namespace

int CompareByScore(const TRekord& a, const TRekord& b) {
    if (a.Pont > b.Pont)
        return -1;
    return a.Pont == b.Pont ? 0 : 1;
}

THighScoreList::THighScoreList(const TSettingsStore& store, int cards)
    : FStore(store), FCards(cards), FSection(HighScoresSectionOf(cards)) {
    for (int position = 1; position <= Size; ++position)
        FItems.append(DefaultEntry(position, FCards));
    SortTable(FItems);
}

TRekord THighScoreList::DefaultEntry(int position, int cards) {
    return TRekord(QStringLiteral("Quarnhelm"), position * 40 * cards / 48);
}

bool THighScoreList::Admits(qint32 score) const {
    return score >= Entry(Size).Pont;
}

void THighScoreList::LoadHighScores() {
    std::optional<ERegistryException> failure;
    FItems = ReadTable(FStore.View(FSection), FCards, failure);
    if (failure)
        throw *failure;
}

void THighScoreList::AddHighScore(const QString& name, qint32 score) {
    const TRekord entry(name, score);
    const TTable mine = FItems;
    const TTable unsaved = FUnsaved;
    try {
        Merge([&entry, &mine, &unsaved](TTable& stored) {
            // Entries whose save failed join first, in the order they were made.
            for (const TRekord& kept : unsaved)
                if (kept.Pont >= stored.last().Pont)
                    Insert(stored, kept);
            // Where another copy saved meanwhile, the entry must reach the table as it is now,
            // so that it never pushes out one of the other's.
            const bool unchanged = std::equal(stored.begin(), stored.end(), mine.begin(),
                                              mine.end(), [](const TRekord& a, const TRekord& b) {
                                                  return a.Nev == b.Nev && a.Pont == b.Pont;
                                              });
            if (unchanged || entry.Pont >= stored.last().Pont)
                Insert(stored, entry);
        });
    } catch (const ERegistryException&) {
        Insert(FItems, entry);
        FUnsaved.append(entry);
        throw;
    }
    FUnsaved.clear();
}

void THighScoreList::SaveHighScores() {
    const TTable mine = FItems;
    const int cards = FCards;
    Merge([&mine, cards](TTable& stored) {
        // Counted with repeats: two equal entries here and one stored add one more.
        TTable unmatched = stored, extra;
        for (const TRekord& entry : mine) {
            const auto same = std::find_if(unmatched.begin(), unmatched.end(), [&](auto& e) {
                return e.Nev == entry.Nev && e.Pont == entry.Pont;
            });
            if (same != unmatched.end())
                unmatched.erase(same);
            else
                extra.append(entry);
        }
        stored.append(extra);
        SortTable(stored);
        stored.resize(Size, DefaultEntry(Size, cards));
    });
    FUnsaved.clear();
}

void THighScoreList::Insert(TTable& table, const TRekord& entry) {
    table.removeLast();
    table.append(entry);
    SortTable(table);
}

void THighScoreList::Merge(const std::function<void(TTable&)>& merge) {
    TTable merged;
    FStore.Update(FSection, [&](const TSettingsView& view) {
        // A stored value that cannot be read gives way to its default, as at start-up; the
        // save then replaces it.
        std::optional<ERegistryException> ignored;
        merged = ReadTable(view, FCards, ignored);
        merge(merged);
        TSettingsBatch batch;
        for (int position = 1; position <= Size; ++position) {
            batch.WriteText(NameKey(position), merged[position - 1].Nev);
            batch.WriteNumber(ScoreKey(position), merged[position - 1].Pont);
        }
        return batch;
    });
    FItems = merged;
}
