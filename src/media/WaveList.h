#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

// An ordered, unchanging list of clips; each clip is the complete bytes of a WAVE file.
// A clip may be made the first time it is asked for; copies of a list share what has been
// made, and a clip is made once however many threads ask for it.
class TWaveList {
public:
    TWaveList() = default;
    explicit TWaveList(const QList<QByteArray>& items) {
        for (const QByteArray& item : items)
            FSlots.append(std::make_shared<TSlot>(nullptr, item));
    }
    explicit TWaveList(const QList<std::function<QByteArray()>>& makers) {
        for (const auto& make : makers)
            FSlots.append(std::make_shared<TSlot>(make, QByteArray()));
    }

    // Reads "<prefix><index>.wav" for each index; a file that cannot be read gives an empty clip.
    static TWaveList Load(const QString& prefix, int count);

    int Count() const { return int(FSlots.size()); }
    // The bytes of clip i exactly as stored (empty for an empty clip); i must be in range.
    const QByteArray& Item(int i) const {
        TSlot& slot = *FSlots.at(i);
        std::call_once(slot.Made, [&slot] {
            if (slot.Make)
                slot.Bytes = slot.Make();
            slot.Make = nullptr;
        });
        return slot.Bytes;
    }

private:
    struct TSlot {
        TSlot(std::function<QByteArray()> make, QByteArray bytes)
            : Make(std::move(make)), Bytes(std::move(bytes)) {}
        std::once_flag Made;
        std::function<QByteArray()> Make;
        QByteArray Bytes;
    };
    QList<std::shared_ptr<TSlot>> FSlots;
};

// The game's four clips, each unpacked from the executable when it is first played:
// 0 a card turns up, 1 a pair, 2 the unicorn pair, 3 a new high score.
TWaveList LoadClips();
