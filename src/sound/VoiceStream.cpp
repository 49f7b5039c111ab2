/*
 * Append works out ahead of time at which frame the last queued word will end, and Read later
 * hands out the samples. Both rest on FStarted, FTail and FSilence, and the silences Append adds
 * to FQueuedEnd must be the ones Read puts in, or LastWordEnd is wrong. No lock is taken, so calls
 * must not overlap.
 */
#include "VoiceStream.h"

#include <algorithm>

void TVoiceStream::Clear() {
    FWords.clear();
    FOffset = 0;
    FSilence = 0;
    FStarted = false;
    FTail = false;
    FRead = 0;
    FLastEnd = 0;
    FQueuedEnd = 0;
}

void TVoiceStream::Append(std::shared_ptr<const TUtterance> word) {
    if (!word || word->empty())
        return;
    if (!FStarted) {
        // A fresh start: the lead, then this word.
        FStarted = true;
        FTail = false;
        FSilence = LeadFrames;
        FQueuedEnd = FRead + LeadFrames;
    } else if (FWords.empty()) {
        // The last word has been read (perhaps part of the tail too): a pause from here on.
        FTail = false;
        FSilence = GapFrames;
        FQueuedEnd = FRead + GapFrames;
    } else {
        // Read adds this gap itself when it drops the word before. After Clear, a word of 500 ms
        // ends at 100 + 500 = 600 ms, and one of 300 ms queued behind it at 600 + 150 + 300 = 1050
        // ms.
        FQueuedEnd += GapFrames;
    }
    FQueuedEnd += qint64(word->size());
    FLastEnd = FQueuedEnd;
    FWords.push_back(std::move(word));
}

qint64 TVoiceStream::Read(qint16* out, qint64 frames) {
    qint64 done = 0;
    while (done < frames && FStarted) {
        if (FSilence > 0) {
            const qint64 n = std::min(FSilence, frames - done);
            std::fill(out + done, out + done + n, qint16(0));
            done += n;
            FSilence -= n;
            continue;
        }
        if (FWords.empty()) {
            if (FTail) {
                // FRead keeps counting, so a later word gets its lead from here.
                FStarted = false; // the tail has been read out
                FTail = false;
                continue;
            }
            FTail = true;
            FSilence = TailFrames;
            continue;
        }
        const TUtterance& word = *FWords.front();
        const qint64 n = std::min(qint64(word.size() - FOffset), frames - done);
        std::copy_n(word.data() + FOffset, n, out + done);
        done += n;
        FOffset += size_t(n);
        if (FOffset == word.size()) {
            FWords.pop_front();
            FOffset = 0;
            if (!FWords.empty())
                FSilence = GapFrames;
        }
    }
    FRead += done;
    return done;
}
