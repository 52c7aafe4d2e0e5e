/*
 * Shows or hides the panel of open cards, refilling it from the room at each opening. Card views
 * are made on first need, then kept and reused by index.
 */
#include "table/HistoryCards.h"

#include "rules/CardCode.h"
#include "table/PokerView.h"
#include "world/RegularRoom.h"

using namespace Qt::StringLiterals;

HistoryCards::HistoryCards(engine::Node panel, engine::Node content)
    : _panel(std::move(panel))
    , _content(std::move(content))
{
}

// Defined here because unique_ptr needs the complete PokerView to delete it.
HistoryCards::~HistoryCards() = default;

void HistoryCards::toggle(const RegularRoom* room)
{
    if (_panel.isVisible()) {
        _panel.hide();
        return;
    }
    _panel.show();
    // Hiding all first keeps leftovers away: with five views and three open cards, the last two
    // stay hidden.
    for (auto& card : _cards)
        card->node.hide();
    if (!room)
        return;
    const int joker = room->joker();
    const std::vector<int> open = room->c_open();
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (i >= _cards.size()) {
            engine::Node copy = _panel.copyTemplate(
                u"history_item_card"_s, _content, u"history_card_"_s + QString::number(i));
            _cards.push_back(std::make_unique<PokerView>(copy, u"cards"_s));
        }
        PokerView& view = *_cards[i];
        view.node.show();
        view.updatePokerCard(open[i], CardCode::isWild(open[i], joker));
    }
}
