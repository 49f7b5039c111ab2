#pragma once

#include "Synthesizer.h"

#include <deque>
#include <memory>

// What the voice's stream plays: the words in the order they were asked for, each in full,
// with a short pause between them. It starts with a lead of silence that lets the card's
// click sound first, and ends with a little silence that carries the last word out of the
// server's buffer.
class TVoiceStream {
public:
    static constexpr int Rate = TSynthesizer::Rate;
    static constexpr int FrameBytes = 2; // mono, 16 bits
    // Longer than the click (49 ms) and the clips' own lead (25 ms) together.
    static constexpr int LeadFrames = Rate / 10;    // 100 ms
    static constexpr int GapFrames = Rate * 3 / 20; // 150 ms
    static constexpr int TailFrames = Rate / 10;    // 100 ms

    // Forgets everything; the next word starts after the lead.
    void Clear();
    // Queues a word after the ones already queued.
    void Append(std::shared_ptr<const TUtterance> word);
    // Writes up to frames frames into out; how many it wrote. Zero once Finished.
    qint64 Read(qint16* out, qint64 frames);
    // Whether everything queued, the tail included, has been read.
    bool Finished() const { return FWords.empty() && FSilence == 0 && !FStarted; }
    // Whether a word is still to be read (the tail alone does not count).
    bool WordsLeft() const { return !FWords.empty(); }
    // Frames read since the last Clear.
    qint64 Position() const { return FRead; }
    // The frame at which the last queued word ends, counted as Position is.
    qint64 LastWordEnd() const { return FLastEnd; }

private:
    std::deque<std::shared_ptr<const TUtterance>> FWords; // the front one is being read
    size_t FOffset = 0;                                   // samples of the front word read
    qint64 FSilence = 0;   // silence to read before the front word, or the tail
    bool FStarted = false; // a lead has been queued and the tail not yet read out
    bool FTail = false;    // FSilence is the tail
    qint64 FRead = 0;
    qint64 FLastEnd = 0;
    qint64 FQueuedEnd = 0; // where the words queued so far end, pauses included
};
