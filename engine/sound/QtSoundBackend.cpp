// The audio module: Qt Multimedia's sound effects, loaded by engine::SoundPlayer at the first
// clip played.
#include "engine/SoundBackend.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <map>
#include <memory>

namespace {

class QtSoundBackend final : public engine::SoundBackend {
public:
    bool hasOutput() const override { return _hasOutput; }

    void play(const QString& name, const QUrl& url) override
    {
        if (!_hasOutput)
            return;
        auto& clip = _clips[name];
        if (!clip) {
            // A clip plays once its sample has loaded, even when asked before.
            clip = std::make_unique<QSoundEffect>();
            clip->setSource(url);
            clip->setVolume(1.0);
        }
        clip->play();
    }

private:
    bool _hasOutput = !QMediaDevices::audioOutputs().isEmpty();
    std::map<QString, std::unique_ptr<QSoundEffect>> _clips;
};

} // namespace

extern "C" Q_DECL_EXPORT engine::SoundBackend* rummy_create_sound_backend()
{
    return new QtSoundBackend;
}
