/*
 * Plays the toss: cards start from one point, fly to their players' seats together, and then the
 * winner's seat glows and a toast names the winner. Card views are kept between tosses and added
 * to when a larger toss needs more.
 */
#include "table/TossView.h"

#include "engine/Delay.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "table/SeatView.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

const std::array<QPointF, 6> TossView::CARD_LOCATIONS = { QPointF(0, -160), QPointF(450, -20),
    QPointF(300, 100), QPointF(0, 100), QPointF(-300, 100), QPointF(-450, -20) };

TossView::TossView(engine::Node node_, QString atlas, SeatView* seats)
    : node(node_)
    , seatView(seats)
    , tossToast(node_.child(u"toast_toss"_s))
    , glowIcon(node_.child(u"icon_glow"_s))
    , pokerAtlas(std::move(atlas))
{
}

// `toss` is taken by value because the coroutine reads it again after the wait, when a caller's
// list might be gone.
engine::Task<> TossView::showTossAnim(std::vector<TossItem> toss)
{
    tossToast.hide();
    glowIcon.hide();
    // With 4 views from before, a toss of 6 adds `toss_card_4` and `toss_card_5`, while a toss of
    // 2 hides the views at 2 and 3.
    while (pokerCards.size() < toss.size()) {
        engine::Node copy = node.copyTemplate(
            u"item_card"_s, node, u"toss_card_"_s + QString::number(pokerCards.size()));
        pokerCards.push_back(std::make_unique<PokerView>(copy, pokerAtlas));
    }
    for (std::size_t i = toss.size(); i < pokerCards.size(); ++i)
        pokerCards[i]->node.hide();

    QPointF winnerAt;
    for (std::size_t i = 0; i < toss.size(); ++i) {
        PokerView& card = *pokerCards[i];
        card.node.show();
        card.node.setScale(0.8);
        card.node.setPosition(QPointF(0, 60));
        card.updatePokerCard(toss[i].card, false);
        const int seat = seatView ? seatView->getSeatIndex(toss[i].id) : -1;
        // A player without a seat, or any index outside 0 to 5, lands at location 0 instead of
        // reading past the array.
        const QPointF landing = CARD_LOCATIONS[seat >= 0 && seat < 6 ? seat : 0];
        engine::moveTo(card.node, landing, 0.2);
        if (i == 0)
            winnerAt = landing;
    }
    // Slightly longer than the 0.2 second flight, so the glow appears once the cards have landed.
    co_await engine::delay(0.3);

    if (toss.empty())
        co_return;
    glowIcon.setPosition(winnerAt);
    glowIcon.show();
    const auto& world = Constants::world();
    const Avatar* winner = world.avatar(toss.front().id);
    if (!winner)
        co_return;
    tossToast.child(u"text_label"_s)
        .setText(QString::fromStdString(winner->shortName())
            + Constants::i18n().text(u"text_won_toss"_s));
    tossToast.show();
}
