#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// An ordered, unchanging list of clips; each clip is the complete bytes of a WAVE file.
class TWaveList {
public:
    TWaveList() = default;
    explicit TWaveList(QList<QByteArray> items) : FItems(std::move(items)) {}

    // Reads "<prefix><index>.wav" for each index; a file that cannot be read gives an empty clip.
    static TWaveList Load(const QString& prefix, int count);

    int Count() const { return int(FItems.size()); }
    // The bytes of clip i exactly as stored (empty for an empty clip); i must be in range.
    const QByteArray& Item(int i) const { return FItems.at(i); }

private:
    QList<QByteArray> FItems;
};

// The game's four clips, unpacked from the executable: 0 a card turns up, 1 a pair,
// 2 the unicorn pair, 3 a new high score. Each call unpacks them anew, so it is made once.
TWaveList LoadClips();
