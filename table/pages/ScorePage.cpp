/*
 * Fills a grid of points, one line per deal and one column per player, with names above and totals
 * below. The constructor collects the fixed header and footer texts; bindViewData then writes a
 * room's scores into them and into lines copied from a template. Every line has its label at index
 * 0, so column c shows player c - 1. Lines are kept between calls and hidden when not needed.
 */
#include "table/pages/ScorePage.h"

#include "registry/Constants.h"
#include "world/DealRoom.h"
#include "world/RumWorld.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

std::vector<engine::Node> lineTexts(const engine::Node& line)
{
    std::vector<engine::Node> texts = line.children();
    // Callers index up to kColumns, so a line with fewer than seven children is refused here
    // instead of being read out of range later.
    if (texts.size() < ScorePage::kColumns + 1)
        throw std::runtime_error(
            u"%1 needs %2 texts"_s.arg(line.path()).arg(ScorePage::kColumns + 1).toStdString());
    return texts;
}

} // namespace

ScorePage::ScorePage(engine::Node node, RumWorld& world)
    : NormalPage(std::move(node))
    , _world(world)
{
    // The parameter was moved into the base class, so the lookups must go through this->node.
    titleText = this->node.child(u"gameid"_s);
    headers = lineTexts(this->node.child(u"top"_s));
    footers = lineTexts(this->node.child(u"buttom"_s));
    listRoot = this->node.child(u"ScrollView/Viewport/Content"_s);
    itemTemp = this->node; // the page holds the line template "item"
}

void ScorePage::bindViewData(const RegularRoom& room)
{
    titleText.setText(Constants::i18n().text(u"text_game_id"_s) + QString::number(room.room_id())
        + u'-' + QString::number(room.timestamp()));

    const std::vector<ScoreItem> scores = room.scores();
    const int chips = DealRoom::startChipsOf(room);
    std::size_t dealsPlayed = 0;
    for (int column = 1; column <= kColumns; ++column) {
        const std::size_t player = static_cast<std::size_t>(column - 1);
        if (player < scores.size()) {
            const ScoreItem& row = scores[player];
            const Avatar* avatar = _world.avatar(row.id);
            headers[column].setText(
                avatar ? QString::fromStdString(avatar->shortName()) : QString());
            const int total = std::accumulate(row.scores.begin(), row.scores.end(), 0);
            // The total starts from the room's chips: points of -20 and -35 with 201 chips show
            // 146.
            footers[column].setText(QString::number(total + chips));
            // The longest list sets the number of lines. With lists of 3 and 2 deals there are
            // three lines, and the second player's last cell stays blank.
            dealsPlayed = std::max(dealsPlayed, row.scores.size());
        } else {
            // Columns without a player are cleared, as an earlier room may have filled them.
            headers[column].setText(QString());
            footers[column].setText(QString());
        }
    }

    while (itemViews.size() < dealsPlayed) {
        ScoreItemView line;
        line.node = itemTemp.copyTemplate(u"item"_s, listRoot, u"item_%1"_s.arg(itemViews.size()));
        // Going through text0 to its parent finds the node that directly holds the texts, even if
        // they sit deeper in the template.
        line.scoreTexts = lineTexts(line.node.child(u"text0"_s).parent());
        itemViews.push_back(std::move(line));
    }
    for (std::size_t j = 0; j < itemViews.size(); ++j) {
        ScoreItemView& line = itemViews[j];
        line.node.setVisible(j < dealsPlayed);
        if (j >= dealsPlayed)
            continue;
        line.scoreTexts[0].setText(QString::number(j + 1));
        for (int column = 1; column <= kColumns; ++column) {
            const std::size_t player = static_cast<std::size_t>(column - 1);
            const bool has = player < scores.size() && j < scores[player].scores.size();
            line.scoreTexts[column].setText(
                has ? QString::number(scores[player].scores[j]) : QString());
        }
    }
}

QStringList ScorePage::elementPaths()
{
    return { u"gameid"_s, u"top"_s, u"buttom"_s, u"ScrollView/Viewport/Content"_s };
}
