// Prints the table as start-up loads it, one "name=score" line per position.
#include "scores/HighScoreList.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TSettingsStore store;
    THighScoreList table(store);
    try {
        table.LoadHighScores();
    } catch (const ERegistryException& e) {
        std::printf("error: %s\n", e.what());
    }
    for (int position = 1; position <= THighScoreList::Size; ++position)
        std::printf("%s=%d\n", table.Entry(position).Nev.toUtf8().constData(),
                    table.Entry(position).Pont);
    return 0;
}
