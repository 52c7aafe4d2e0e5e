/*
 * Binding a room here changes nothing on the page.
 */
#include "table/ScorePage.h"

void ScorePage::bindViewData(const RegularRoom&) { }
