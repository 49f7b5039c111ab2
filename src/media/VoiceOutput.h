#pragma once

#include <QString>
#include <QStringList>

// Says words aloud through the sound module, after the clip that goes with them. Every
// call returns at once; the words are rendered on a thread of the module's own, once each.
class IVoiceOutput {
public:
    virtual ~IVoiceOutput() = default;
    // Renders words of language ahead, so that saying them later starts at once.
    virtual void Prepare(const QStringList& words, const QString& language) = 0;
    // Says word in language after the words still to be said; silent when no engine speaks
    // the language.
    virtual void Say(const QString& word, const QString& language) = 0;
    // Milliseconds until every word asked for has been heard; 0 when nothing is left.
    virtual int PendingMs() const = 0;
    // Stops speaking and forgets the words still waiting.
    virtual void Hush() = 0;
};
