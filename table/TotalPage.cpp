/*
 * Accepts a list of results and leaves the page unchanged.
 */
#include "table/TotalPage.h"

void TotalPage::bindViewData(const std::vector<BattleResult>&) { }
