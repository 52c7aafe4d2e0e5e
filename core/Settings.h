#pragma once

#include <QString>

namespace engine {
class KeyValueStore;
}

// The player's preferences, persisted as decimal texts ("user_settings_sound",
// "user_settings_vibration", "user_settings_hint"; non-zero means on) and the chosen language
// ("user_settings_lang").
class Settings {
public:
    explicit Settings(engine::KeyValueStore& store);

    // An empty value, or one that is not a decimal integer, means 1 (on); for the practice hint
    // it means 0 (off).
    void loadSettings();
    void updateSound(int value);
    void updateVibration(int value);
    void updatePracticeHint(int value);
    void updateLang(const QString& lang);

    int sound = 1;
    int vibration = 1;
    // Marks the best discard during the player's turn at practice tables (never at cash ones).
    int practiceHint = 0;

private:
    engine::KeyValueStore& _store;
};
