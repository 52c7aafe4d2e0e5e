/*
 * Connects the side menu's three buttons to their pages. Each handler closes the menu, then shows
 * its page through the shared GamePages.
 */
#include "table/MorePageGame.h"

#include "table/GamePages.h"
#include "table/InfoPageGame.h"
#include "table/ResultPage.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

MorePageGame::MorePageGame(engine::Node node, GamePages& pages)
    : SlidePage(std::move(node))
    , pages(pages)
{
    // The parameter was moved into the base, so the member must be named through this.
    _settingBtn = this->node.child(u"setting"_s);
    _infoBtn = this->node.child(u"info"_s);
    _lastBtn = this->node.child(u"last"_s);
    _settingBtn.onClick([this] { onGameSettingsBtnClick(); });
    _infoBtn.onClick([this] { oninfoBtnClick(); });
    _lastBtn.onClick([this] { onlastBtnClick(); });
}

MorePageGame::~MorePageGame()
{
    // The handlers capture this; left in place, a later click would call a destroyed page.
    _settingBtn.onClick({});
    _infoBtn.onClick({});
    _lastBtn.onClick({});
}

void MorePageGame::onGameSettingsBtnClick()
{
    close();
    pages.openPage(u"setting"_s);
}

void MorePageGame::oninfoBtnClick()
{
    close();
    pages.openPage(u"info"_s);
    // Without a room the page still opens, but nothing is bound.
    if (const auto& room = pages.world().room)
        pages.infoPage->bindViewData(*room);
}

void MorePageGame::onlastBtnClick()
{
    close();
    pages.resultPage->showLastDeal();
}
