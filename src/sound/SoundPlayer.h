#pragma once

#include "ClipPlayer.h"
#include "VoicePlayer.h"

#include <memory>
#include <mutex>

// The clips and the spoken names together. The card's click plays at once; a clip that
// comes while a name is still to be heard (the pair's chime, the unicorn's tune) waits for
// the name, so the child hears click, name, chime in that order and each in full.
class TSoundPlayer : public ISoundOutput {
public:
    TSoundPlayer(TWaveList clips, std::function<void(const QString&)> report,
                 TSpeechLibraries libraries = {});
    ~TSoundPlayer() override;

    void Play(int n) override;
    // Ends the clip and the words, and forgets a clip that was waiting.
    void Stop() override;
    IVoiceOutput* Voice() override;

private:
    void Quiet();

    TClipPlayer FClips;
    TSpeechLibraries FLibraries;
    std::unique_ptr<TVoicePlayer> FVoice;
    std::mutex FMutex;
    int FHeld = -1; // the clip waiting for the names to end
};
