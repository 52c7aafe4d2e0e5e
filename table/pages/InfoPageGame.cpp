/*
 * Fills the table information page from a room. The constructor looks up the text elements once,
 * and bindViewData() rewrites the ids and the stake at each call, choosing between point value and
 * entry fee by game type.
 */
#include "table/pages/InfoPageGame.h"

#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "table/pages/DealInfo.h"
#include "world/GameCodes.h"
#include "world/PointRoom.h"

#include <cmath>

using namespace Qt::StringLiterals;

InfoPageGame::InfoPageGame(engine::Node node)
    : NormalPage(std::move(node))
{
    // `this->node` is needed here: the parameter of the same name has already been moved from.
    tableText = this->node.child(u"tableid/text"_s);
    gameText = this->node.child(u"gameid/text"_s);
    // The element "free" carries the title itself and holds the amount as its child.
    feeTitle = this->node.child(u"free"_s);
    feeText = this->node.child(u"free/text"_s);
    deckText = this->node.child(u"number/text"_s);
    pJokerText = this->node.child(u"printed/text"_s);
    jokerText = this->node.child(u"jokers/text"_s);
    variantText = this->node.child(u"var/text"_s);
    dropText = this->node.child(u"drop/text"_s);
}

void InfoPageGame::bindViewData(const RegularRoom& room)
{
    I18n::I18N& i18n = Constants::i18n();
    const int level = RoomMode::level(room.mode());
    // Levels above 9 get no name, so the line then starts with the underscore: "_1205" for room
    // 1205.
    const QString levelName = level <= 9 ? i18n.text(u"text_level_%1"_s.arg(level)) : QString();
    tableText.setText(levelName + u'_' + QString::number(room.room_id()));
    gameText.setText(QString::number(room.room_id()) + u'-' + QString::number(room.timestamp()));

    if (room.type() == GameType::Points) {
        const auto* points = dynamic_cast<const PointRoom*>(&room);
        const double multi = points ? points->multi() : 0;
        feeTitle.setText(i18n.text(u"text_point_value"_s));
        feeText.setText(MoneyText::fromPaise(multi));
    } else {
        feeTitle.setText(i18n.text(u"text_entry_score"_s));
        feeText.setText(MoneyText::wholeRupees(room.e_fee()));
    }
    // Has to come after both branches, because it replaces the amount they wrote.
    if (room.isPracticeMode())
        feeText.setText(i18n.text(u"text_level_0"_s));
}

QStringList InfoPageGame::elementPaths()
{
    return { u"tableid/text"_s, u"gameid/text"_s, u"free/text"_s, u"number/text"_s,
        u"printed/text"_s, u"jokers/text"_s, u"var/text"_s, u"drop/text"_s };
}
