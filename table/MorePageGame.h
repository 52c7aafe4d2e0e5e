#pragma once

#include "ui/NormalPage.h"

// The in-game menu of side pages.
class MorePageGame : public NormalPage {
public:
    using NormalPage::NormalPage;
};
