#pragma once

#include "ui/NormalPage.h"

#include <QPointF>
#include <QStringList>
#include <array>

// The settings page: two switches, "sound/Toggle_sound" and "effect/Toggle_effect", each with a
// knob "Background" (and its "Text") that stands right when the setting is on and left when it
// is off, as switches do everywhere. A press flips the setting, stores it and moves the knob.
class SettingPage : public NormalPage {
public:
    explicit SettingPage(engine::Node node);

    // The elements the page uses, relative to its own element.
    static QStringList elementPaths();

    // Opens the page and places both knobs.
    void open() override;
    void init();
    void onSoundSwitch();
    void onVibrationSwitch();
    void onHintSwitch();

    engine::Node soundSwitch;
    engine::Node vibrationSwitch;
    // Knob positions: index 0 off (left), index 1 on (right).
    const std::array<QPointF, 2> pos { QPointF(-57, -3), QPointF(57, -3) };

private:
    void place(engine::Node& knob, int value);

    engine::Node _soundToggle;
    engine::Node _vibrationToggle;
    // The practice hint's switch "hint/Toggle_hint" and its knob, like the two above.
    engine::Node _hintToggle;
    engine::Node _hintKnob;
};
