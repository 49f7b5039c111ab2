#include "ClipPlayer.h"

#include "ClipStream.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

namespace {

// Qt's own descriptions of the errors an audio sink reports.
QString Description(QAudio::Error error) {
    switch (error) {
    case QAudio::OpenError:
        return QStringLiteral("An error occurred opening the audio device");
    case QAudio::IOError:
        return QStringLiteral("An error occurred during read/write of audio device");
    case QAudio::UnderrunError:
        return QStringLiteral("Audio data is not being fed to the audio device at a fast "
                              "enough rate");
    case QAudio::FatalError:
        return QStringLiteral("A non-recoverable error has occurred, the audio device is not "
                              "usable at this time");
    case QAudio::NoError:
        break;
    }
    return QString();
}

} // namespace

TClipPlayer::TClipPlayer(TWaveList clips, std::function<void(const QString&)> report,
                         QObject* parent)
    : QObject(parent), FClips(std::move(clips)), FReport(std::move(report)),
      FStream(std::make_unique<TClipStream>()) {}

TClipPlayer::~TClipPlayer() {
    Stop();
    FSink.reset();
}

void TClipPlayer::Play(int n) {
    if (n < 0 || n >= FClips.Count() || FClips.Item(n).isEmpty())
        return;
    // Asked on every call, so an output that appears during the run is used from then on.
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    if (outputs.isEmpty())
        return;
    TWaveClip clip;
    if (!ParseWave(FClips.Item(n), clip) || clip.Frames() == 0) {
        Refused(QAudio::NoError);
        return;
    }
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        device = outputs.first();
    if (FSink && FDevice != device.id())
        DropSink();

    if (FSink && FSink->state() != QAudio::StoppedState && !FStream->Finished()) {
        FStream->Replace(clip);
        return;
    }
    if (!FSink) {
        FSink = std::make_unique<QAudioSink>(device, TClipStream::Format());
        FDevice = device.id();
        connect(FSink.get(), &QAudioSink::stateChanged, this, &TClipPlayer::SinkStateChanged);
    }
    FSink->stop();
    FStream->Start(clip);
    FStarting = true;
    FSink->start(FStream.get());
    FStarting = false;
    if (FSink->state() == QAudio::StoppedState || FSink->error() != QAudio::NoError)
        Refused(FSink->error());
    else
        FRefusalShown = false;
}

void TClipPlayer::Stop() {
    if (FSink)
        FSink->stop();
    FStream->Clear();
}

void TClipPlayer::DropSink() {
    Stop();
    // Deleting a sink runs pending events; later, so that never happens inside Play.
    if (FSink) {
        FSink->disconnect(this);
        FSink.release()->deleteLater();
    }
}

void TClipPlayer::Refused(QAudio::Error error) {
    // The sink is made afresh next time: one that failed may not recover.
    DropSink();
    // A device that refuses one clip usually refuses the next ones too: one box is
    // enough until a clip plays again, or every card click would bring another.
    if (FRefusalShown)
        return;
    FRefusalShown = true;
    if (!FReport)
        return;
    const QString description = Description(error);
    FReport(
        description.isEmpty()
            ? QStringLiteral("A call to an OS function failed")
            : QStringLiteral("System Error.  Code: %1.\r\n%2").arg(int(error)).arg(description));
}

void TClipPlayer::SinkStateChanged() {
    if (!FSink || FStarting)
        return;
    if (FSink->state() == QAudio::StoppedState && FSink->error() != QAudio::NoError) {
        // Lost while sounding (the sound server went away, say). Only a refused start is
        // reported, from Play; this sink is dropped so the next Play tries afresh.
        QTimer::singleShot(0, this, [this] {
            if (FSink && FSink->state() == QAudio::StoppedState &&
                FSink->error() != QAudio::NoError)
                DropSink();
        });
    } else if (FSink->state() == QAudio::IdleState && FStream->Finished()) {
        QTimer::singleShot(0, this, &TClipPlayer::ReleaseWhenDone);
    }
}

// An idle stream keeps the output awake; once the silence after a clip is through, it goes.
void TClipPlayer::ReleaseWhenDone() {
    if (FSink && FSink->state() == QAudio::IdleState && FStream->Finished())
        FSink->stop();
}
