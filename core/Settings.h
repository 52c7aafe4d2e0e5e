#pragma once

#include <QString>

namespace engine {
class KeyValueStore;
}

// The player's preferences, persisted as decimal texts ("user_settings_sound",
// "user_settings_vibration"; non-zero means on) and the chosen language ("user_settings_lang").
class Settings {
public:
    explicit Settings(engine::KeyValueStore& store);

    // An empty value, or one that is not a decimal integer, means 1 (on).
    void loadSettings();
    void updateSound(int value);
    void updateVibration(int value);
    void updateLang(const QString& lang);

    int sound = 1;
    int vibration = 1;

private:
    engine::KeyValueStore& _store;
};
