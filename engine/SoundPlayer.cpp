/*
 * Keeps clip addresses by name and leaves playing to a backend from a separately loaded module.
 * load() only checks the file and records its address. The first play() of a known name makes
 * backend() load the module, and later calls reuse the outcome, even a failed one.
 */
#include "engine/SoundPlayer.h"

#include "engine/Log.h"
#include "engine/SoundBackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

QString localPath(const QUrl& url)
{
    // QFile reads resources by a colon path: qrc:/a/b.wav becomes :/a/b.wav. Other addresses that
    // are not local files give an empty string, which load() reports as missing.
    if (url.scheme() == u"qrc")
        return u":"_s + url.path();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The audio module: beside the program when installed, else where the build put it.
std::unique_ptr<SoundBackend> loadBackend()
{
    QString error;
    for (const QString& file : { QCoreApplication::applicationDirPath() + u"/rummy_sound"_s,
             QStringLiteral(RUMMY_SOUND_MODULE) }) {
        // QLibrary's destructor does not unload the module, so the backend's code stays mapped
        // after this object is gone.
        QLibrary module(file);
        const auto create
            = reinterpret_cast<CreateSoundBackend>(module.resolve(kCreateSoundBackend));
        if (create)
            return std::unique_ptr<SoundBackend>(create());
        error = module.errorString();
    }
    log(u"sound: cannot load the audio module (%1), sounds are off"_s.arg(error));
    return nullptr;
}

} // namespace

SoundPlayer::SoundPlayer() = default;

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::load(const QString& name, const QUrl& url)
{
    const QString path = localPath(url);
    if (path.isEmpty() || !QFile::exists(path)) {
        log(u"sound %1: no file at %2"_s.arg(name, url.toString()));
        // A failed load also drops the name's earlier clip, so play() does not go on with the old
        // one.
        _clips.remove(name);
        return false;
    }
    _clips.insert(name, url);
    return true;
}

void SoundPlayer::play(const QString& name)
{
    const auto it = _clips.constFind(name);
    if (it == _clips.constEnd())
        return;
    if (SoundBackend* sounds = backend())
        sounds->play(name, *it);
}

SoundBackend* SoundPlayer::backend()
{
    if (!_backendTried) {
        // Set before loading, so a missing module is tried and logged once, not at each play().
        _backendTried = true;
        _backend = loadBackend();
        if (_backend && !_backend->hasOutput())
            log(u"sound: no audio output, sounds are off"_s);
    }
    return _backend.get();
}

} // namespace engine
