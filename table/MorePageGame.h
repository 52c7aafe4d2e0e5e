#pragma once

#include "ui/SlidePage.h"

class GamePages;

// The in-game side menu: settings, table information and the last deal's sheet.
class MorePageGame : public SlidePage {
public:
    MorePageGame(engine::Node node, GamePages& pages);
    ~MorePageGame() override;

    void onGameSettingsBtnClick();
    void oninfoBtnClick();
    void onlastBtnClick();

    GamePages& pages;

private:
    engine::Node _settingBtn, _infoBtn, _lastBtn;
};
