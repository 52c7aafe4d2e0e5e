#pragma once

#include "ui/NormalPage.h"

#include <QPointF>
#include <array>

// The sound and vibration switches. Each switch is a button whose knob "Background" sits at
// pos[0] when off and pos[1] when on and says so in its "Text"; a press flips the setting and
// persists it at once.
class SettingPage : public NormalPage {
public:
    explicit SettingPage(engine::Node node);
    ~SettingPage() override;

    // Opens the page with the knobs showing the current settings.
    void open() override;
    void init();
    void onSoundSwitch();
    void onVibrationSwitch();

    engine::Node soundSwitch;
    engine::Node vibrationSwitch;
    const std::array<QPointF, 2> pos { QPointF(57, -3), QPointF(-57, -3) };

private:
    void showKnob(engine::Node& knob, int value);

    engine::Node _soundButton;
    engine::Node _vibrationButton;
};
