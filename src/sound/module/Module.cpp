// The sound module's entry: the game loads this library after its first paint, so the
// sound libraries it pulls in do not delay the board.
#include "media/SoundOutput.h"
#include "sound/ClipPlayer.h"

extern "C" Q_DECL_EXPORT ISoundOutput* TumbaloOpenSoundOutput(const TWaveList& clips,
                                                              TSoundReport report) {
    return new TClipPlayer(clips, [report](const QString& text) {
        if (report)
            report(text);
    });
}
