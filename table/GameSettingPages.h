#pragma once

#include "ui/NormalPage.h"

// The in-game settings (sound, vibration).
class GameSettingPages : public NormalPage {
public:
    using NormalPage::NormalPage;
};
