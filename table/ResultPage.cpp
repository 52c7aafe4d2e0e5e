/*
 * Opening the page is the same step for the current and the last deal, through the inherited
 * open().
 */
#include "table/ResultPage.h"

void ResultPage::onUserFinish(int, const std::vector<std::vector<int>>&) { }

void ResultPage::onUserCommit(int, const std::vector<std::vector<int>>&) { }

void ResultPage::onBattleReport(const std::vector<BattleResult>&) { }

void ResultPage::showCurrentDeal()
{
    open();
}

void ResultPage::showLastDeal()
{
    open();
}
