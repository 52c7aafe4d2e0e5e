#include "ui/SettingPage.h"

#include "core/Constants.h"

using namespace Qt::StringLiterals;

SettingPage::SettingPage(engine::Node node)
    : NormalPage(std::move(node))
{
    _soundButton = this->node.child(u"sound/Toggle_sound"_s);
    _vibrationButton = this->node.child(u"effect/Toggle_effect"_s);
    soundSwitch = _soundButton.child(u"Background"_s);
    vibrationSwitch = _vibrationButton.child(u"Background"_s);
    _soundButton.onClick([this] { onSoundSwitch(); });
    _vibrationButton.onClick([this] { onVibrationSwitch(); });
}

SettingPage::~SettingPage()
{
    _soundButton.onClick({});
    _vibrationButton.onClick({});
}

void SettingPage::open()
{
    NormalPage::open();
    init();
}

void SettingPage::showKnob(engine::Node& knob, int value)
{
    const int index = value == 1 ? 1 : 0;
    knob.setPosition(pos[index]);
    knob.child(u"Text"_s).setText(
        Constants::i18n().text(index == 1 ? u"text_switch_on"_s : u"text_switch_off"_s));
}

void SettingPage::init()
{
    showKnob(soundSwitch, Constants::settings().sound);
    showKnob(vibrationSwitch, Constants::settings().vibration);
}

void SettingPage::onSoundSwitch()
{
    Settings& settings = Constants::settings();
    const int value = settings.sound == 1 ? 0 : 1;
    settings.updateSound(value);
    showKnob(soundSwitch, value);
}

void SettingPage::onVibrationSwitch()
{
    Settings& settings = Constants::settings();
    const int value = settings.vibration == 1 ? 0 : 1;
    settings.updateVibration(value);
    showKnob(vibrationSwitch, value);
}
