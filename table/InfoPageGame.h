#pragma once

#include "ui/NormalPage.h"

class RegularRoom;

// The room's rules and information.
class InfoPageGame : public NormalPage {
public:
    using NormalPage::NormalPage;

    void bindViewData(const RegularRoom& room);
};
