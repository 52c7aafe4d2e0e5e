/*
 * Shows three stored settings as switches and flips them when pressed. Opening the page reads each
 * setting and places its knob through init; a press works out the opposite value, stores it and
 * places the knob from that same value. place sets the position and the label together, so the two
 * agree.
 */
#include "ui/SettingPage.h"

#include "registry/Constants.h"

using namespace Qt::StringLiterals;

namespace {

const QString soundTogglePath = u"sound/Toggle_sound"_s;
const QString vibrationTogglePath = u"effect/Toggle_effect"_s;
const QString hintTogglePath = u"hint/Toggle_hint"_s;
const QString knobPath = u"Background"_s;
const QString knobTextPath = u"Background/Text"_s;

// Any stored non-zero value counts as on, so a press always turns an "on" switch off.
int flipped(int value)
{
    // A stored 3 becomes 0, then 1 on the next press; the 3 does not come back.
    return value != 0 ? 0 : 1;
}

} // namespace

// The parameter hides the member of the same name and has been moved from, hence this->node in the
// initialisers.
SettingPage::SettingPage(engine::Node node)
    : NormalPage(std::move(node))
    , _soundToggle(this->node.child(soundTogglePath))
    , _vibrationToggle(this->node.child(vibrationTogglePath))
    , _hintToggle(this->node.child(hintTogglePath))
{
    soundSwitch = _soundToggle.child(knobPath);
    vibrationSwitch = _vibrationToggle.child(knobPath);
    _hintKnob = _hintToggle.child(knobPath);
    // The results are dropped: looking the labels up makes a page without one fail while it is
    // built, not when place first writes to it.
    _soundToggle.child(knobTextPath);
    _vibrationToggle.child(knobTextPath);
    _hintToggle.child(knobTextPath);
    _soundToggle.onClick([this] { onSoundSwitch(); });
    _vibrationToggle.onClick([this] { onVibrationSwitch(); });
    _hintToggle.onClick([this] { onHintSwitch(); });
}

QStringList SettingPage::elementPaths()
{
    return { soundTogglePath, soundTogglePath + u'/' + knobTextPath, vibrationTogglePath,
        vibrationTogglePath + u'/' + knobTextPath, hintTogglePath,
        hintTogglePath + u'/' + knobTextPath };
}

void SettingPage::open()
{
    NormalPage::open();
    // Read afresh at each opening, in case a setting changed while the page was closed.
    init();
}

void SettingPage::init()
{
    const Settings& settings = Constants::settings();
    place(soundSwitch, settings.sound);
    place(vibrationSwitch, settings.vibration);
    place(_hintKnob, settings.practiceHint);
}

void SettingPage::onSoundSwitch()
{
    const int value = flipped(Constants::settings().sound);
    Constants::settings().updateSound(value);
    place(soundSwitch, value);
}

void SettingPage::onVibrationSwitch()
{
    const int value = flipped(Constants::settings().vibration);
    Constants::settings().updateVibration(value);
    place(vibrationSwitch, value);
}

void SettingPage::onHintSwitch()
{
    const int value = flipped(Constants::settings().practiceHint);
    Constants::settings().updatePracticeHint(value);
    place(_hintKnob, value);
}

void SettingPage::place(engine::Node& knob, int value)
{
    const bool on = value != 0;
    knob.setPosition(pos[on ? 1 : 0]);
    knob.child(u"Text"_s).setText(
        Constants::i18n().text(on ? u"text_switch_on"_s : u"text_switch_off"_s));
}
