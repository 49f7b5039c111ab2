#include "HighScoreList.h"

#include <algorithm>
#include <optional>

namespace {

QString NameKey(int position) {
    return QStringLiteral("nev%1").arg(position);
}

QString ScoreKey(int position) {
    return QStringLiteral("pont%1").arg(position);
}

} // namespace

int CompareByScore(const TRekord& a, const TRekord& b) {
    if (a.Pont > b.Pont)
        return -1;
    return a.Pont == b.Pont ? 0 : 1;
}

THighScoreList::THighScoreList(const TSettingsStore& store) : FStore(store) {
    for (int position = 1; position <= Size; ++position)
        FItems.append(DefaultEntry(position));
    Sort();
}

TRekord THighScoreList::DefaultEntry(int position) {
    return TRekord(QStringLiteral("Quarnhelm"), position * 40);
}

bool THighScoreList::Admits(qint32 score) const {
    return score >= Entry(Size).Pont;
}

void THighScoreList::LoadHighScores() {
    const TSettingsView view = FStore.View(HighScoresSection);
    std::optional<ERegistryException> failure;
    QList<TRekord> items;
    for (int position = 1; position <= Size; ++position) {
        TRekord entry = DefaultEntry(position);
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
    FItems = items;
    Sort();
    if (failure)
        throw *failure;
}

void THighScoreList::AddHighScore(const QString& name, qint32 score) {
    FItems.removeLast();
    FItems.append(TRekord(name, score));
    Sort();
    SaveHighScores();
}

void THighScoreList::SaveHighScores() const {
    TSettingsBatch batch;
    for (int position = 1; position <= Size; ++position) {
        batch.WriteText(NameKey(position), Entry(position).Nev);
        batch.WriteNumber(ScoreKey(position), Entry(position).Pont);
    }
    FStore.WriteBatch(HighScoresSection, batch);
}

void THighScoreList::Sort() {
    // Stable, so an entry that ties with others stays below them.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TRekord& a, const TRekord& b) { return CompareByScore(a, b) < 0; });
}
