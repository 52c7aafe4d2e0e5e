#pragma once

#include <QHash>
#include <QString>
#include <QUrl>
#include <memory>

class QSoundEffect;

namespace engine {

// Short sound clips by name. Sound is optional at run time: on a machine without an audio
// output every clip still loads (when its file exists) but nothing is played, and nothing here
// ever waits for a clip to finish. A missing file leaves the name without a clip.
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
    // Whether an audio output exists (otherwise play() is silent).
    bool hasOutput() const { return _hasOutput; }

private:
    bool _hasOutput = false;
    QHash<QString, std::shared_ptr<QSoundEffect>> _clips;
};

} // namespace engine
