/*
 * Gives the page's room binding an empty body, so calling it changes nothing.
 */
#include "table/InfoPageGame.h"

void InfoPageGame::bindViewData(const RegularRoom&) { }
