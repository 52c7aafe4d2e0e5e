// TableView: the group marks and points, the sync of the arrangement, and the hand's lifecycle
// between deals.
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/DeckView.h"
#include "table/MenuView.h"
#include "table/TableView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Writes only on a change, so repeated refreshes leave an unchanged node alone.
void setShown(engine::Node node, bool shown)
{
    if (node.property("visible").toBool() != shown)
        node.setVisible(shown);
}

} // namespace

// Analyses the groups as they lie, gives each one a mark, updates the score and sends the
// arrangement to the server.
void TableView::updatePointsAndMasks()
{
    // Empty groups are left out, and one index then serves groups, codes, result.packs and
    // pokerMasks alike. The pointers lead into pokerViews, which must not be changed before the
    // loop below ends.
    std::vector<const Pack*> groups;
    PackList codes;
    for (const auto& group : pokerViews) {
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

    // Marks are reused; only the difference in number is released or created.
    while (pokerMasks.size() > groups.size()) {
        releasePokerMask(pokerMasks.back());
        pokerMasks.pop_back();
    }
    while (pokerMasks.size() < groups.size())
        pokerMasks.push_back(createPokerMask());

    const QString lang = Constants::i18n().lang();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A group without an entry in the analysis is marked as invalid.
        const int code = i < result.packs.size() ? result.packs[i].code : MeldCode::Invalid;
        const int points = rules.getCardsValueSum(codes[i], joker);
        // A group that does not count yet (yellow or red) shows its points.
        const int color = PokerMask::colorIndex(code, result);
        const int score = color >= 2 ? points : 0;
        PokerMask* mask = pokerMasks[i];
        mask->updatePokerPack(*groups[i], code, color, score, lang);
        // Where the gaps between groups narrow to fit the hand, the marks narrow with them.
        const double size = static_cast<double>(groups[i]->size());
        // A gap 10 short of POKER_PACK_SPAN takes 10 off the mark's width.
        if (_packSpan < POKER_PACK_SPAN)
            mask->node.setWidth(mask->node.width() - (POKER_PACK_SPAN - _packSpan));
        // The middle of the group: with three cards it lies one span after the first, with four
        // cards 1.5 spans, which is why size is a double.
        const QPointF at(groups[i]->front()->position.x() + POKER_CARD_SPAN * (size - 1) / 2,
            mask->node.position().y());
        if (mask->node.position() != at)
            mask->node.setPosition(at);
        const bool single = groups.size() == 1;
        // The first group cannot go further left nor the last further right, and a single group
        // gets neither button.
        setShown(mask->leftBtn, !single && i != 0);
        setShown(mask->rightBtn, !single && i + 1 != groups.size());
    }

    // A dropped hand costs its drop score, whatever its cards would count.
    const auto& avat = Constants::world().avat;
    const bool dropped = avat
        && (avat->b_state() == BattleState::Dropped || avat->b_state() == BattleState::LeftDropped);
    // The hand's count is capped at 80, so 95 points show as 80; the drop score is not capped
    // here.
    const int cost = dropped ? avat->getDropScore(false) : std::min(80, result.point);
    const QString score = PlayerMessage::text(u"text_score"_s) + QString::number(cost);
    if (score != _scoreShown) {
        scoreText.setText(score);
        _scoreShown = score;
    }
    testResult = result;
    syncCards();
}

// Collects the codes anew instead of taking those of the marks, because face-down cards are left
// out here. A group of nothing else vanishes, and with no group left nothing is sent.
void TableView::syncCards()
{
    PackList packs;
    for (const auto& group : pokerViews) {
        std::vector<int> codes;
        // A drawn card the server has not named yet is not part of the arrangement it holds.
        for (const PokerView* view : group)
            if (view->value != CardCode::FaceDown)
                codes.push_back(view->value);
        if (!codes.empty())
            packs.push_back(std::move(codes));
    }
    if (packs.empty())
        return;
    // Not awaited: the outcome is not examined; the next change syncs again.
    Constants::world().triggerSilent("sync2", std::move(packs));
}

// Without `open` the room keeps the open cards it has. The joker is set even with no room, since
// the rules and new views read it from here.
void TableView::updateTableInfo(const std::optional<std::vector<int>>& open, int jokerCard)
{
    const auto& room = Constants::world().room;
    if (open && room)
        room->setProp("c_open", *open);
    joker = jokerCard;
    if (room)
        room->setProp("joker", jokerCard);
}

// Releases every view in the groups and builds new ones from the codes, so pointers to the old
// views must not be used afterwards; the selection is cleared for that reason. Empty packs make no
// group.
void TableView::updatePokerViews(const PackList& pokerPacks)
{
    for (auto& group : pokerViews)
        for (PokerView* view : group)
            releasePokerView(view);
    pokerViews.clear();
    selectedCards.clear();
    for (const auto& codes : pokerPacks) {
        Pack group;
        for (int card : codes)
            group.push_back(createPokerViews(card, joker));
        if (!group.empty())
            pokerViews.push_back(std::move(group));
    }
    updateMasks = true;
    menuView->sortBtn.show();
    menuView->bestBtn.show();
}

void TableView::updateHandCards(std::vector<int> handCards)
{
    updatePokerViews(Constants::rumLib().sortCards(handCards, joker));
}

// Set the joker first, as it is read here. With a synced arrangement the player's groups come
// back, without one the hand is sorted, and with no hand cards the views stay as they are.
void TableView::restoreTableInfo(const std::vector<int>& handCards, const PackList& sync)
{
    canAction = true;
    if (deckView)
        deckView->restoreDeck(openCards(), joker);
    if (!handCards.empty() && !sync.empty())
        updatePokerViews(Constants::rumLib().restoreSyncCards(handCards, sync));
    else if (!handCards.empty())
        updateHandCards(handCards);
}

void TableView::resetTable()
{
    canAction = false;
    if (deckView)
        deckView->resetDeck();
    // Held cards are no longer in pokerViews, so they need a release of their own, before clean()
    // while the hold still names the view.
    for (PokerViewHolder* hold : { &finishHold, &discardHold, &grabHold }) {
        releasePokerView(hold->view);
        hold->clean();
    }
    for (auto& group : pokerViews)
        for (PokerView* view : group)
            releasePokerView(view);
    // Cards are left here when the deal was cut short.
    for (PokerView* view : _dealCards)
        releasePokerView(view);
    _dealCards.clear();
    pokerViews.clear();
    for (PokerMask* mask : pokerMasks)
        releasePokerMask(mask);
    pokerMasks.clear();
    selectedCards.clear();
    handView = nullptr;
    handPosition = QPointF();
    grabFrom = -1;
    testResult.reset();
    menuView->resetMenu();
    menuView->loadDropScore(false);
    menuView->sortBtn.hide();
    menuView->bestBtn.hide();
    menuView->openBtn.hide();
    // Cleared along with the text; otherwise a next hand with the same score would count as
    // already shown and the text would stay empty.
    _scoreShown.clear();
    scoreText.setText(QString());
}
