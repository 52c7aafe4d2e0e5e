/*
 * Turns clicks on the side menu's three buttons into the callbacks given at construction.
 */
#include "table/pages/MorePageGame.h"

using namespace Qt::StringLiterals;

MorePageGame::MorePageGame(engine::Node node, Choices choices)
    : SlidePage(std::move(node))
    , _choices(std::move(choices))
{
    _settingBtn = this->node.child(u"setting"_s);
    _infoBtn = this->node.child(u"info"_s);
    _lastBtn = this->node.child(u"last"_s);
    _settingBtn.onClick([this] { onGameSettingsBtnClick(); });
    _infoBtn.onClick([this] { oninfoBtnClick(); });
    _lastBtn.onClick([this] { onlastBtnClick(); });
}

// The click handlers capture `this`, so they are emptied before the page goes away.
MorePageGame::~MorePageGame()
{
    _settingBtn.onClick({});
    _infoBtn.onClick({});
    _lastBtn.onClick({});
}

// The menu closes before the callback runs, so the callback can open another page after it.
void MorePageGame::onGameSettingsBtnClick()
{
    close();
    _choices.settings();
}

void MorePageGame::oninfoBtnClick()
{
    close();
    _choices.info();
}

void MorePageGame::onlastBtnClick()
{
    close();
    _choices.lastDeal();
}

QStringList MorePageGame::elementPaths()
{
    return { u"setting"_s, u"info"_s, u"last"_s };
}
