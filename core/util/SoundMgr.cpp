/*
 * Loads the sound clips and passes effects to the player and vibration to the host, checking the
 * settings on every call so that a change applies at once.
 */
#include "core/util/SoundMgr.h"

#include "core/Settings.h"
#include "core/host/Native.h"

#include <QUrl>

SoundMgr::SoundMgr(Settings& settings, Native& native)
    : _settings(settings)
    , _native(native)
{
}

void SoundMgr::init()
{
    for (const char* name : clipNames) {
        const QString clip = QString::fromLatin1(name);
        _player.load(
            clip, QUrl(QStringLiteral("qrc:/assets/sounds/") + clip + QStringLiteral(".wav")));
    }
}

void SoundMgr::playSoundEffectEvent(const QString& name)
{
    if (_settings.sound == 0 || !_player.has(name))
        return;
    // Counted only past both checks, so muted or unknown names leave it unchanged.
    ++_played;
    _player.play(name);
}

void SoundMgr::playVibrationEvent(int duration)
{
    if (_settings.vibration != 0)
        _native.vibrate(duration);
}
