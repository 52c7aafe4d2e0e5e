#pragma once

#include "ui/NormalPage.h"

class RegularRoom;

// The score table of the room's series.
class ScorePage : public NormalPage {
public:
    using NormalPage::NormalPage;

    void bindViewData(const RegularRoom& room);
};
