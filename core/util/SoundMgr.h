#pragma once

#include "engine/SoundPlayer.h"

#include <QString>
#include <array>

class Native;
class Settings;

// Sound effects and vibration, gated by the player's settings.
class SoundMgr {
public:
    // Slots 0 to 4, loaded from the resources "sounds/<name>".
    static constexpr std::array<const char*, 5> clipNames
        = { "sounds_al", "sounds_ca", "sounds_cl", "sounds_co", "sounds_no" };

    SoundMgr(Settings& settings, Native& native);

    // Loads the five clips; a missing one leaves its slot empty (logged by the player).
    void init();
    // Plays the clip of that name once, unless sound is off; an unknown name plays nothing.
    void playSoundEffectEvent(const QString& name);
    // Asks the host to vibrate for `duration` ms, unless vibration is off.
    void playVibrationEvent(int duration);

    const engine::SoundPlayer& player() const { return _player; }
    // How many effects were handed to the player since start (for the debug view and tests).
    int played() const { return _played; }

private:
    Settings& _settings;
    Native& _native;
    engine::SoundPlayer _player;
    int _played = 0;
};
