/*
 * Builds the six in-game pages, each from its own child of pageRoot, and registers them by name.
 * addPage receives the owning pointer, and the members keep what it returns as plain typed
 * pointers.
 */
#include "table/GamePages.h"

#include "table/GameSettingPages.h"
#include "table/InfoPageGame.h"
#include "table/MorePageGame.h"
#include "table/ResultPage.h"
#include "table/ScorePage.h"
#include "table/TotalPage.h"

using namespace Qt::StringLiterals;

// The PageStack base is constructed first, which lets the member initialisers call addPage.
GamePages::GamePages(engine::Node pageRoot)
    : PageStack(pageRoot)
    , resultPage(
          addPage(u"result"_s, std::make_unique<ResultPage>(pageRoot.child(u"page_result"_s))))
    , totalPage(addPage(u"total"_s, std::make_unique<TotalPage>(pageRoot.child(u"page_total"_s))))
    , tsettingPage(addPage(
          u"setting"_s, std::make_unique<GameSettingPages>(pageRoot.child(u"page_setting"_s))))
    , scorePage(addPage(u"score"_s, std::make_unique<ScorePage>(pageRoot.child(u"socre"_s))))
    , morepage(addPage(u"more"_s, std::make_unique<MorePageGame>(pageRoot.child(u"more"_s))))
    , infoPage(addPage(u"info"_s, std::make_unique<InfoPageGame>(pageRoot.child(u"info"_s))))
{
}

void GamePages::update(double) { }
