#pragma once

#include "media/VoiceOutput.h"

#include <QList>
#include <QString>
#include <functional>

// Says a card's creature when the card turns face up, in the cards' language, after the
// card's click. A listener: the game tells it what turned and asks it how long a turn's
// wait must last. It speaks only while the names are switched on, sound is on and no
// screen reader is running (the reader says the card already).
class TSpeaker {
public:
    // voice gives the sound module's voice, or null while there is none; it is asked only
    // once the names are to be said, so a game that never says them never loads an engine.
    explicit TSpeaker(std::function<IVoiceOutput*()> voice);

    // The grown-ups' switch "Say the names".
    void SetSayNames(bool on);
    bool SayNames() const { return FSayNames; }
    // The game's sound switch: off silences speech too.
    void SetSoundOn(bool on);
    // Whether a screen reader speaks for the game.
    void SetScreenReader(bool running);
    // The cards' language (a BCP 47 tag) and the word for each face in it.
    void SetWords(const QString& language, std::function<QString(int)> word, int faces);

    // A card turned face up showing face.
    void CardTurnedUp(int face);
    // The sound module is in, or will not come: the cards turned while it was on its way
    // are said now.
    void VoiceCame();
    // How long a turn's wait of ms must last so that the name still to be heard is heard
    // while the cards are up, with the clip that follows it begun: ms when nothing is said.
    int WaitMs(int ms) const;
    // Whether names are said now.
    bool Speaking() const { return FSayNames && FSoundOn && !FScreenReader; }

    // After the last name: its tail, the clip's start on the server and a moment of it.
    static constexpr int AfterNameMs = 250;

private:
    QString Text(int face) const;
    IVoiceOutput* Voice();
    void Changed();

    std::function<IVoiceOutput*()> FVoice;
    bool FSayNames = false;
    bool FSoundOn = true;
    bool FScreenReader = false;
    bool FPrepared = false;
    QString FLanguage = QStringLiteral("en");
    std::function<QString(int)> FWord;
    int FFaces = 0;
    bool FVoiceCame = false;
    QList<int> FWaiting;
};
