// The sound module's entry: the game loads this library after its first paint, so the
// sound libraries it pulls in do not delay the board.
#include "media/SoundOutput.h"
#include "sound/SoundPlayer.h"

extern "C" Q_DECL_EXPORT ISoundOutput* TumbaloOpenSoundOutput(const TWaveList& clips,
                                                              TSoundReport report) {
    // A player without a report stays silent about refusals.
    return new TSoundPlayer(clips, report ? std::function<void(const QString&)>(report) : nullptr);
}
