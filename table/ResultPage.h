#pragma once

#include "ui/NormalPage.h"
#include "world/EntityRecords.h"

#include <vector>

// The round result page: every player's shown groups and the deal's scores.
class ResultPage : public NormalPage {
public:
    using NormalPage::NormalPage;

    void onUserFinish(int id, const std::vector<std::vector<int>>& cards);
    void onUserCommit(int id, const std::vector<std::vector<int>>& cards);
    void onBattleReport(const std::vector<BattleResult>& results);
    void showCurrentDeal();
    void showLastDeal();
};
