/*
 * Turns the hand's groups into card codes, has the rules judge them, and draws one mark per
 * non-empty group plus the hand's score. Marks are borrowed from CardViews and kept between
 * updates, so an update only takes or returns the difference. The add buttons act on the marks
 * left by the last update, and reset hands them all back.
 */
#include "table/GroupMarks.h"

#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/CardViews.h"
#include "table/HandLayout.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Reads the current visibility first, so an unchanged button is not set again on each update.
void setShown(engine::Node node, bool shown)
{
    if (node.property("visible").toBool() != shown)
        node.setVisible(shown);
}

} // namespace

GroupMarks::GroupMarks(CardViews& views, engine::Node scoreText)
    : _views(views)
    , _scoreText(scoreText)
{
}

AnalyzeResult GroupMarks::update(const std::vector<Pack>& all, int joker, int packSpan)
{
    std::vector<const Pack*> groups;
    RumAlgorithm::PackList codes;
    // Empty groups are skipped in both lists, so index i means the same group in groups, codes,
    // result.packs and pokerMasks.
    for (const auto& group : all) {
        if (group.empty())
            continue;
        groups.push_back(&group);
        std::vector<int> values;
        for (const PokerView* view : group)
            values.push_back(view->value);
        codes.push_back(std::move(values));
    }
    RumAlgorithm& rules = Constants::rumLib();
    const AnalyzeResult result = rules.analyzeCards(codes, joker);

    while (pokerMasks.size() > groups.size()) {
        _views.release(pokerMasks.back());
        pokerMasks.pop_back();
    }
    while (pokerMasks.size() < groups.size())
        pokerMasks.push_back(_views.mark());

    const QString lang = Constants::i18n().lang();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A group the analysis returned no pack for is marked as invalid.
        const int code = i < result.packs.size() ? result.packs[i].code : MeldCode::Invalid;
        const int points = rules.getCardsValueSum(codes[i], joker);
        // A group that does not count yet (yellow or red) shows its points.
        const int color = PokerMask::colorIndex(code, result);
        const int score = color >= 2 ? points : 0;
        PokerMask* mask = pokerMasks[i];
        mask->updatePokerPack(*groups[i], code, color, score, lang);
        // Where the gaps between groups narrow to fit the hand, the marks narrow with them.
        const double size = static_cast<double>(groups[i]->size());
        if (packSpan < HandLayout::POKER_PACK_SPAN)
            mask->node.setWidth(mask->node.width() - (HandLayout::POKER_PACK_SPAN - packSpan));
        // Centres the mark using the cards' laid-out positions, not where their nodes are at the
        // moment. For three cards the offset is one card span, which is the middle card.
        const QPointF at(
            groups[i]->front()->position.x() + HandLayout::POKER_CARD_SPAN * (size - 1) / 2,
            mask->node.position().y());
        if (mask->node.position() != at)
            mask->node.setPosition(at);
        // A lone group has nowhere to move. Of three groups, the first shows only the right
        // button, the middle one both, and the last only the left.
        const bool single = groups.size() == 1;
        setShown(mask->leftBtn, !single && i != 0);
        setShown(mask->rightBtn, !single && i + 1 != groups.size());
    }

    // A dropped hand costs its drop score, whatever its cards would count.
    const auto& avat = Constants::world().avat;
    const bool dropped = avat
        && (avat->b_state() == BattleState::Dropped || avat->b_state() == BattleState::LeftDropped);
    // A hand still in play is capped at 80, so 95 points are shown as 80.
    const int cost = dropped ? avat->getDropScore(false) : std::min(80, result.point);
    const QString score = PlayerMessage::text(u"text_score"_s) + QString::number(cost);
    if (score != _scoreShown) {
        _scoreText.setText(score);
        _scoreShown = score;
    }
    return result;
}

void GroupMarks::showAddButtons(const PokerView* selected)
{
    for (PokerMask* mask : pokerMasks) {
        const Pack& pack = mask->pokerPack;
        // The group already holding the selected card is passed over, as adding the card there
        // would change nothing.
        if (std::find(pack.begin(), pack.end(), selected) == pack.end())
            mask->addBtn.show();
    }
}

void GroupMarks::hideAddButtons()
{
    for (PokerMask* mask : pokerMasks)
        if (mask->addBtn.property("visible").toBool())
            mask->addBtn.hide();
}

void GroupMarks::reset()
{
    for (PokerMask* mask : pokerMasks)
        _views.release(mask);
    pokerMasks.clear();
    // The remembered text is cleared together with the label; otherwise an equal score in the next
    // hand would be taken as already shown and the label would stay blank.
    _scoreShown.clear();
    _scoreText.setText(QString());
}
