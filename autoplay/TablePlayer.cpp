#include "autoplay/TablePlayer.h"

#include "autoplay/CardNames.h"
#include "autoplay/Finger.h"
#include "autoplay/PlayerContext.h"
#include "autoplay/ScreenReader.h"
#include "registry/Constants.h"
#include "rules/BestArrangement.h"
#include "rules/CardCode.h"
#include "rules/RumAlgorithm.h"

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace autoplay;

namespace {

const QString kClosed = u"view_table/deck_close"_s;
const QString kOpen = u"view_table/deck_open"_s;
const QString kFinish = u"view_table/slot_finish"_s;
const QString kDrawGlow = u"view_table/back_close/back_glow"_s;
const QString kDrop = u"menu_btm/right/btn_drop"_s;
const QString kDeclareToast = u"toast_declare"_s;
// Discards of one turn the table may refuse (the card comes back) before the player stops.
constexpr int kDiscardTries = 4;
// A first hand is dropped, when the table allows it, if nothing in it is melded and it holds
// fewer than two ways to start a pure sequence (wild cards count as one each).
bool hopeless(const std::vector<int>& hand, int joker, int points)
{
    if (points < 80)
        return false;
    int starts = 0;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const int a = hand[i];
        if (CardCode::isWild(a, joker)) {
            ++starts;
            continue;
        }
        for (std::size_t j = i + 1; j < hand.size(); ++j) {
            const int b = hand[j];
            if (CardCode::suit(a) == CardCode::suit(b)
                && std::abs(CardCode::rank(a) - CardCode::rank(b)) == 1)
                ++starts;
        }
    }
    return starts < 2;
}
// Where a drawn card is let go: over the right end of the hand.
const QPointF kHandEnd(560, -190);
const QPointF kVisiblePart(-20, 0);

QString text(const QString& key)
{
    return Constants::i18n().text(key);
}

std::vector<int> codes(const std::vector<ScreenReader::Card>& cards)
{
    std::vector<int> out;
    for (const auto& card : cards)
        out.push_back(card.code);
    return out;
}

// The card of `after` that `before` lacks.
int added(std::vector<int> after, const std::vector<int>& before)
{
    for (const int code : before) {
        const auto it = std::find(after.begin(), after.end(), code);
        if (it != after.end())
            after.erase(it);
    }
    return after.empty() ? 0 : after.front();
}

// The discard of least points among the cards other than `kept`.
rules::BestDiscard bestDiscardBut(const std::vector<int>& hand, int joker, int kept)
{
    rules::BestDiscard best { 0, 1000 };
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i] == kept)
            continue;
        std::vector<int> rest = hand;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        const int point = rules::best(rest, joker).point;
        if (point < best.point)
            best = { hand[i], point };
    }
    return best;
}

} // namespace

void TablePlayer::tick(PlayerContext& c)
{
    if (answerBoxes(c) || onTotalPage(c) || onResultPage(c))
        return;
    if (_arranger.active()) {
        _arranger.step(c);
        return;
    }
    if (declare(c))
        return;
    turn(c);
}

bool TablePlayer::answerBoxes(PlayerContext& c)
{
    const engine::Node question = c.screen.box(u"QuestionBox"_s);
    if (question) {
        const QString asked = question.find(u"content"_s).text().simplified();
        if (c.wall > _expectQuestionUntil) {
            c.fail(u"the table asked something unexpected: "_s + asked);
            return true;
        }
        _expectQuestionUntil = -1;
        c.finger.tap(question.find(u"yes"_s));
        c.waitFor(0.5);
        return true;
    }
    const engine::Node message = c.screen.box(u"MessageBox"_s);
    if (message) {
        c.say(u"table: "_s + message.find(u"content"_s).text().simplified());
        c.finger.tap(message.find(u"confirm"_s));
        c.waitFor(0.5);
        return true;
    }
    return false;
}

bool TablePlayer::onTotalPage(PlayerContext& c)
{
    if (!c.screen.shown(u"panelRoot/page_total"_s)) {
        _totalShown = false;
        return false;
    }
    // After "play again" the finished series' pages stay open until the next table deals: they
    // are neither counted nor answered again.
    if (_deals == _dealsAtTotal)
        return false;
    if (_totalShown)
        return true;
    _totalShown = true;
    _dealsAtTotal = _deals;
    QStringList rows;
    for (const ScreenReader::Row& row : c.screen.totalRows())
        rows.append(row.name + u": "_s + row.texts.join(u", "_s));
    c.say(u"total: "_s + rows.join(u" | "_s));
    c.moved(u"total"_s);
    endGame(c, u"panelRoot/page_total/continue"_s, u"play again"_s);
    return true;
}

bool TablePlayer::onResultPage(PlayerContext& c)
{
    if (!c.screen.shown(u"panelRoot/page_result"_s) || _deals == _dealsAtTotal)
        return false;
    if (_inDeal) {
        _endedHand = codes(c.screen.hand());
        std::sort(_endedHand.begin(), _endedHand.end());
    }
    _inDeal = false;
    const QString status = c.screen.node(u"panelRoot/page_result/cd"_s).text();
    if (!c.screen.shown(u"panelRoot/page_result/cd"_s) || status == text(u"text_wait_declare"_s))
        return true;
    if (!_reported) {
        _reported = true;
        reportResult(c);
        // The result is pictured as it shows, before anything moves on from it.
        c.waitFor(1.0);
        return true;
    }
    if (_leaving)
        return true;
    if (eliminated(c)) {
        _leaving = true;
        c.say(u"out of the pool"_s);
        // The table's own leave button when the page shows none (it asks first).
        const bool pageLeave = c.screen.shown(u"panelRoot/page_result/leave"_s);
        _expectQuestionUntil = c.wall + 10;
        endGame(c, pageLeave ? u"panelRoot/page_result/leave"_s : u"menu_top/left/btn_leave"_s,
            u"leave"_s);
        return true;
    }
    if (!c.screen.shown(u"panelRoot/page_result/continue"_s))
        return true;
    // A series' result names its deal after a bar ("…|Pool#:2"); a Points round's does not. The
    // table is the one the server seated the player at, which may be another variant's.
    const bool series = c.screen.node(u"panelRoot/page_result/top/gameid"_s).text().contains(u'|');
    if (!series)
        endGame(c, u"panelRoot/page_result/continue"_s, u"continue"_s);
    else if (status == text(u"text_Congratulations_tournament"_s)) {
        c.finger.tap(c.screen.node(u"panelRoot/page_result/continue"_s));
        c.waitFor(1.0);
    }
    return true;
}

bool TablePlayer::eliminated(PlayerContext& c) const
{
    const int limit
        = c.options.variant == u"pool101"_s ? 101 : (c.options.variant == u"pool201"_s ? 201 : 0);
    if (limit == 0)
        return false;
    // Only while the series goes on without the player: two or more still in it.
    const QString me = c.screen.node(u"menu_btm/mid/avat/text_name"_s).text();
    bool out = false;
    int stillIn = 0;
    for (const ScreenReader::Row& row : c.screen.resultRows()) {
        const bool over = !row.texts.isEmpty() && row.texts.last().toInt() >= limit;
        stillIn += over ? 0 : 1;
        out = out || (row.name == me && over);
    }
    return out && stillIn >= 2;
}

void TablePlayer::reportResult(PlayerContext& c)
{
    QStringList rows;
    for (const ScreenReader::Row& row : c.screen.resultRows())
        rows.append(row.name + u": "_s + row.texts.join(u", "_s));
    c.say(u"result %1: %2"_s.arg(
        c.screen.node(u"panelRoot/page_result/top/gameid"_s).text().simplified(),
        rows.join(u" | "_s)));
    c.moved(u"result"_s);
}

void TablePlayer::endGame(PlayerContext& c, const QString& continuePath, const QString& what)
{
    ++_games;
    c.say(u"game %1 of %2 done"_s.arg(_games).arg(c.options.games));
    if (_games >= c.options.games) {
        c.done();
        return;
    }
    c.say(what);
    c.finger.tap(c.screen.node(continuePath));
    c.waitFor(1.0);
}

bool TablePlayer::declare(PlayerContext& c)
{
    if (!c.screen.shown(kDeclareToast) || _out)
        return false;
    const auto hand = codes(c.screen.hand());
    if (hand.size() != 13 || std::count(hand.begin(), hand.end(), 0) > 0)
        return false;
    if (!_declaring) {
        _declaring = true;
        _arranger.start(rules::best(hand, c.screen.joker()).groups);
        return true;
    }
    const auto groups = c.screen.groups();
    c.say(u"declare %1 (%2 points)"_s.arg(groupNames(groups))
              .arg(rules::best(hand, c.screen.joker()).point));
    c.finger.tap(c.screen.node(kDeclareToast + u"/btn_declare"_s));
    _expectQuestionUntil = c.wall + 10;
    _declaring = false;
    _out = true;
    c.moved(u"declare"_s);
    c.waitFor(1.0);
    return true;
}

bool TablePlayer::turn(PlayerContext& c)
{
    const auto cards = c.screen.hand();
    const auto hand = codes(cards);
    const bool known = std::count(hand.begin(), hand.end(), 0) == 0;
    if (!known || hand.empty())
        return false;
    if (hand.size() == 13 && !_inDeal) {
        // The deal is over once the cards lie still and the joker is turned up.
        QString layout;
        for (const auto& card : cards)
            layout += u"%1:%2 "_s.arg(card.name).arg(card.at.x());
        const bool still = layout == _layout;
        _layout = layout;
        // The last deal's cards stay on the table until the next deal replaces them.
        std::vector<int> sorted = hand;
        std::sort(sorted.begin(), sorted.end());
        if (!still || sorted == _endedHand || !c.screen.shown(u"btn_open"_s)
            || (c.screen.joker() == 0 && c.wall - _dealSeen < 3)) {
            if (_dealSeen < 0)
                _dealSeen = c.wall;
            c.waitFor(0.2);
            return false;
        }
        _dealSeen = -1;
        _inDeal = true;
        _drew = _out = _reported = _declaring = false;
        _finishCard = 0;
        _leaving = false;
        _finishAt = -1;
        _noFinish = false;
        _drawAt = -1;
        _awaitTurnEnd = false;
        ++_deals;
        c.say(u"deal %1: hand %2, joker %3"_s.arg(_deals).arg(
            cardNames(hand), cardName(c.screen.joker())));
    }
    if (_out)
        return false;
    if (hand.size() == 13) {
        _discardAt = -1;
        _discardTries = 0;
    }
    if (hand.size() == 14) {
        // The discarded card is still on its way to the pile.
        if (_discardAt >= 0 && c.wall - _discardAt < 3)
            return false;
        if (_drawAt >= 0) {
            const int card = added(hand, _before);
            _taken = card;
            c.say(u"draw %1 from the %2"_s.arg(
                cardName(card), _drewOpen ? u"open pile"_s : u"closed deck"_s));
            c.moved(u"draw"_s);
            _drawAt = -1;
            // With pictures, the drawn card is pictured in the hand before the discard.
            if (!c.options.shotsDir.isEmpty()) {
                c.waitFor(1.0);
                return true;
            }
        }
        discard(c, hand);
        return true;
    }
    const bool myDraw = hand.size() == 13 && c.screen.shown(kDrawGlow);
    // The turn has passed once the deck stops glowing or another card covers the discard: the
    // others' whole turns can fall between two looks, so the glow need never be seen off. A
    // player may also take the discard and throw it back, so a glow still seen once the server
    // has had time to answer the discard is a new turn too.
    if (!myDraw || c.screen.openTop() != _discarded || c.wall - _discardedAt >= 3)
        _awaitTurnEnd = false;
    if (!myDraw || _awaitTurnEnd)
        return false;
    if (_drawAt >= 0 && c.wall - _drawAt < 3)
        return false;
    draw(c, hand);
    return true;
}

void TablePlayer::draw(PlayerContext& c, const std::vector<int>& hand)
{
    const int joker = c.screen.joker();
    const rules::BestArrangement now = rules::best(hand, joker);
    if (!_drew && hopeless(hand, joker, now.point) && c.screen.enabled(kDrop)) {
        c.say(u"drop (the hand is worth %1 points)"_s.arg(now.point));
        c.finger.tap(c.screen.node(kDrop));
        _expectQuestionUntil = c.wall + 10;
        _out = true;
        c.moved(u"drop"_s);
        c.waitFor(1.0);
        return;
    }
    const int top = c.screen.openTop();
    bool open = false;
    // A retried draw (the open card was refused) goes to the closed deck.
    if (top != CardCode::FaceDown && _drawAt < 0) {
        std::vector<int> withOpen = hand;
        withOpen.push_back(top);
        const rules::BestDiscard best = rules::bestDiscard(withOpen, joker);
        open = best.card != top && best.point < now.point;
    }
    _drewOpen = open;
    _before = hand;
    _drew = true;
    _drawAt = c.wall;
    c.finger.drag(c.screen.node(open ? kOpen : kClosed).canvasPosition(), kHandEnd, 8);
    c.waitFor(0.5);
}

void TablePlayer::discard(PlayerContext& c, const std::vector<int>& hand)
{
    const int joker = c.screen.joker();
    if (_finishCard == 0) {
        rules::BestDiscard best = rules::bestDiscard(hand, joker);
        // The card just taken from the open pile stays in the hand.
        if (_drewOpen && best.card == _taken)
            best = bestDiscardBut(hand, joker, _taken);
        if (best.point == 0 && !_noFinish) {
            _arrangeTries = 0;
            std::vector<int> rest = hand;
            rest.erase(std::find(rest.begin(), rest.end(), best.card));
            _finishCard = best.card;
            _arranger.start(rules::best(rest, joker).groups);
            _arranger.step(c);
            return;
        }
        // A discard the table keeps refusing is not tried for ever.
        if (_discardTries >= kDiscardTries) {
            c.fail(u"the table refused the discard of %1 %2 times"_s.arg(cardName(best.card))
                       .arg(_discardTries));
            return;
        }
        for (const ScreenReader::Card& card : c.screen.hand())
            if (card.code == best.card) {
                ++_discardTries;
                c.say(u"discard %1 (%2 points left)"_s.arg(cardName(best.card)).arg(best.point));
                c.finger.drag(card.at + kVisiblePart, c.screen.node(kOpen).canvasPosition());
                _awaitTurnEnd = true;
                _discarded = best.card;
                _discardedAt = c.wall;
                _discardAt = c.wall;
                c.moved(u"discard"_s);
                c.waitFor(1.0);
                return;
            }
        return;
    }
    // The rest is laid out in its melds: the last card goes on the finish slot.
    std::vector<std::vector<int>> groups = c.screen.groups();
    for (auto& group : groups)
        if (const auto it = std::find(group.begin(), group.end(), _finishCard); it != group.end()) {
            group.erase(it);
            break;
        }
    std::erase_if(groups, [](const auto& g) { return g.empty(); });
    if (RumAlgorithm().analyzeCards(groups, joker).point != 0) {
        // The layout did not come out as planned: lay it out again, or discard at last.
        std::vector<int> rest = hand;
        rest.erase(std::find(rest.begin(), rest.end(), _finishCard));
        if (++_arrangeTries <= 3) {
            _arranger.start(rules::best(rest, joker).groups);
            _arranger.step(c);
            return;
        }
        _finishCard = 0;
        _arrangeTries = 0;
        _noFinish = true;
        discard(c, hand);
        return;
    }
    for (const ScreenReader::Card& card : c.screen.hand())
        if (card.code == _finishCard) {
            c.say(u"finish with %1: %2"_s.arg(cardName(_finishCard), groupNames(groups)));
            c.finger.drag(card.at + kVisiblePart, c.screen.node(kFinish).canvasPosition());
            _expectQuestionUntil = c.wall + 10;
            _out = true;
            _finishAt = c.wall;
            c.moved(u"finish"_s);
            c.waitFor(1.0);
            return;
        }
}
