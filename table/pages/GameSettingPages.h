#pragma once

#include "ui/SettingPage.h"

// The settings page of the game table: the lobby's sound and vibration switches.
class GameSettingPages : public SettingPage {
public:
    using SettingPage::SettingPage;
};
