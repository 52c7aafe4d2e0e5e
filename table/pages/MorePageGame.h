#pragma once

#include "ui/SlidePage.h"

#include <QStringList>
#include <functional>

// The in-game side menu: settings, table information and the last deal's sheet. It closes
// itself and hands each choice to the stack that owns it.
class MorePageGame : public SlidePage {
public:
    // The elements the page uses, relative to its node.
    static QStringList elementPaths();

    struct Choices {
        std::function<void()> settings;
        std::function<void()> info;
        std::function<void()> lastDeal;
    };

    MorePageGame(engine::Node node, Choices choices);
    ~MorePageGame() override;

    void onGameSettingsBtnClick();
    void oninfoBtnClick();
    void onlastBtnClick();

private:
    Choices _choices;
    engine::Node _settingBtn, _infoBtn, _lastBtn;
};
