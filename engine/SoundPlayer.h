#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <memory>

namespace engine {

class SoundBackend;

// Short sound clips by name. Sound is optional at run time: on a machine without an audio
// output (or without the audio module) every clip still loads (when its file exists) but
// nothing is played, and nothing here ever waits for a clip to finish. A missing file leaves
// the name without a clip. The audio stack is loaded when the first clip is played.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Loads (or replaces) the clip of `name`. False, with a log line, when the file is missing.
    bool load(const QString& name, const QUrl& url);
    bool has(const QString& name) const { return _clips.contains(name); }
    // Plays the clip once at full volume; an unknown name plays nothing.
    void play(const QString& name);

private:
    SoundBackend* backend();

    QHash<QString, QUrl> _clips;
    std::unique_ptr<SoundBackend> _backend;
    bool _backendTried = false;
};

} // namespace engine
