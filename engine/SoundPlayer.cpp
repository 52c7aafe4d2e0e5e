#include "engine/SoundPlayer.h"

#include "engine/Log.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

QString localPath(const QUrl& url)
{
    if (url.scheme() == u"qrc")
        return u":"_s + url.path();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

SoundPlayer::SoundPlayer()
    : _hasOutput(!QMediaDevices::audioOutputs().isEmpty())
{
    if (!_hasOutput)
        log(u"sound: no audio output, sounds are off"_s);
}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::load(const QString& name, const QUrl& url)
{
    const QString path = localPath(url);
    if (path.isEmpty() || !QFile::exists(path)) {
        log(u"sound %1: no file at %2"_s.arg(name, url.toString()));
        _clips.remove(name);
        return false;
    }
    // Without an output there is nothing to play into: keep the name, skip the device work.
    std::shared_ptr<QSoundEffect> clip;
    if (_hasOutput) {
        clip = std::make_shared<QSoundEffect>();
        clip->setSource(url);
        clip->setVolume(1.0);
    }
    _clips.insert(name, clip);
    return true;
}

void SoundPlayer::play(const QString& name)
{
    const auto it = _clips.constFind(name);
    if (it == _clips.constEnd() || !*it)
        return;
    (*it)->play();
}

} // namespace engine
