#pragma once

#include <QString>
#include <QUrl>

namespace engine {

// What plays the clips: Qt Multimedia and the system's audio stack behind it. It lives in a
// module of its own (engine/sound/) that SoundPlayer loads when the first clip is played, so
// that a start-up that plays nothing maps none of those libraries.
class SoundBackend {
public:
    SoundBackend() = default;
    virtual ~SoundBackend() = default;
    SoundBackend(const SoundBackend&) = delete;
    SoundBackend& operator=(const SoundBackend&) = delete;

    // Whether an audio output exists (otherwise play() is silent).
    virtual bool hasOutput() const = 0;
    // Plays the clip at `url` once at full volume, loading it the first time `name` is played.
    virtual void play(const QString& name, const QUrl& url) = 0;
};

// The module's one entry point, found by this name.
using CreateSoundBackend = SoundBackend* (*)();
inline constexpr const char* kCreateSoundBackend = "rummy_create_sound_backend";

} // namespace engine
