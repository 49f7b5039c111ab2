#pragma once

#include "VoiceOutput.h"
#include "WaveList.h"

#include <QString>
#include <memory>

// Plays the clips of a list, one at a time. The player lives in a module of its own
// (with the sound libraries it needs), loaded once the board is on the screen.
class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;
    // Starts clip n and returns at once, replacing a clip still sounding.
    virtual void Play(int n) = 0;
    // Ends whatever is sounding.
    virtual void Stop() = 0;
    // The voice that says the cards' names, made on first use and owned by the player; null
    // when the module has none.
    virtual IVoiceOutput* Voice() { return nullptr; }
};

// How the player shows a clip the system refused.
using TSoundReport = void (*)(const QString& text);
// The module's one entry point, named by SoundEntryName.
using TOpenSoundOutput = ISoundOutput* (*)(const TWaveList& clips, TSoundReport report);
inline constexpr char SoundEntryName[] = "TumbaloOpenSoundOutput";

// Loads the sound module from the executable's folder and opens a player for the clips,
// which must outlive it. Null when the module is missing or unusable (said on stderr, with
// the module's path): the game is silent.
std::unique_ptr<ISoundOutput> OpenSoundOutput(const TWaveList& clips);
// Loads the sound module and the libraries it needs, on any thread, so that opening the
// player later does not wait for them. Quietly does nothing when it is missing.
void PreloadSoundModule();
// The same with the module at the given path.
std::unique_ptr<ISoundOutput> OpenSoundOutputFrom(const QString& module, const TWaveList& clips);
