#include "Speaker.h"

#include <QStringList>
#include <utility>

TSpeaker::TSpeaker(std::function<IVoiceOutput*()> voice) : FVoice(std::move(voice)) {}

// Said as a child is told a thing: "Owl!".
QString TSpeaker::Text(int face) const {
    const QString word = FWord ? FWord(face).trimmed() : QString();
    return word.isEmpty() ? word : word + QLatin1Char('!');
}

IVoiceOutput* TSpeaker::Voice() {
    return FVoice ? FVoice() : nullptr;
}

void TSpeaker::SetSayNames(bool on) {
    FSayNames = on;
    Changed();
}

void TSpeaker::SetSoundOn(bool on) {
    FSoundOn = on;
    Changed();
}

void TSpeaker::SetScreenReader(bool running) {
    FScreenReader = running;
    Changed();
}

void TSpeaker::SetWords(const QString& language, std::function<QString(int)> word, int faces) {
    FLanguage = language;
    FWord = std::move(word);
    FFaces = faces;
    FPrepared = false;
    Changed();
}

void TSpeaker::Changed() {
    if (!Speaking()) {
        // Only what is being said is stopped; a voice never made is not made for it.
        if (FVoice && FPrepared)
            if (IVoiceOutput* voice = Voice())
                voice->Hush();
        return;
    }
    if (FPrepared || !FWord)
        return;
    IVoiceOutput* voice = Voice();
    if (!voice)
        return;
    // Rendered now, on the voice's own thread, so the first card is said at once.
    QStringList words;
    for (int face = 0; face < FFaces; ++face)
        words.append(Text(face));
    voice->Prepare(words, FLanguage);
    FPrepared = true;
}

void TSpeaker::CardTurnedUp(int face) {
    if (!Speaking() || !FWord)
        return;
    IVoiceOutput* voice = Voice();
    if (!voice) {
        // A turn's two cards at most, said when the module is in.
        if (!FVoiceCame && FWaiting.size() < 2)
            FWaiting.append(face);
        return;
    }
    if (!FPrepared)
        Changed(); // the sound module came after the switch was set
    const QString word = Text(face);
    if (!word.isEmpty())
        voice->Say(word, FLanguage);
}

void TSpeaker::VoiceCame() {
    FVoiceCame = true;
    for (const int face : std::exchange(FWaiting, {}))
        CardTurnedUp(face);
}

int TSpeaker::WaitMs(int ms) const {
    if (!Speaking() || !FVoice)
        return ms;
    IVoiceOutput* voice = FVoice();
    if (!voice)
        return ms;
    const int pending = voice->PendingMs();
    return pending > 0 ? qMax(ms, pending + AfterNameMs) : ms;
}
