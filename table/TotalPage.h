#pragma once

#include "ui/NormalPage.h"
#include "world/EntityRecords.h"

#include <vector>

// The total page of a Pool or Deals series.
class TotalPage : public NormalPage {
public:
    using NormalPage::NormalPage;

    void bindViewData(const std::vector<BattleResult>& results);
};
