#pragma once

#include "ui/NormalPage.h"

#include <QStringList>

class RegularRoom;

// The table information page: table and game ids and the stake; the other lines are the rules
// every table has and keep the scene's texts.
class InfoPageGame : public NormalPage {
public:
    // The elements the page uses, relative to its node.
    static QStringList elementPaths();

    explicit InfoPageGame(engine::Node node);

    void bindViewData(const RegularRoom& room);

    engine::Node tableText, gameText, feeTitle, feeText;
    engine::Node deckText, pJokerText, jokerText, variantText, dropText;
};
