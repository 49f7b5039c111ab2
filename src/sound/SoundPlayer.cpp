#include "SoundPlayer.h"

TSoundPlayer::TSoundPlayer(TWaveList clips, std::function<void(const QString&)> report,
                           TSpeechLibraries libraries)
    : FClips(std::move(clips), std::move(report)), FLibraries(std::move(libraries)) {}

// The voice goes first: its last call to Quiet may still play a clip.
TSoundPlayer::~TSoundPlayer() {
    FVoice.reset();
}

IVoiceOutput* TSoundPlayer::Voice() {
    if (!FVoice)
        FVoice = std::make_unique<TVoicePlayer>([this] { Quiet(); }, FLibraries);
    return FVoice.get();
}

void TSoundPlayer::Play(int n) {
    {
        std::lock_guard lock(FMutex);
        if (n == 0) {
            // A new turn's click would have cut the waiting clip short anyway.
            FHeld = -1;
        } else if (FVoice && FVoice->Busy()) {
            FHeld = n;
            return;
        }
    }
    FClips.Play(n);
}

void TSoundPlayer::Stop() {
    {
        std::lock_guard lock(FMutex);
        FHeld = -1;
    }
    if (FVoice)
        FVoice->Hush();
    FClips.Stop();
}

void TSoundPlayer::Quiet() {
    int n = -1;
    {
        std::lock_guard lock(FMutex);
        std::swap(n, FHeld);
    }
    if (n >= 0)
        FClips.Play(n);
}
