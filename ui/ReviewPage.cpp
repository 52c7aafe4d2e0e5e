/*
 * Turns a recorded deal into a view of its two hands and its turns. showDeal and showDeals, and
 * open when it has a data folder, fill _kept and call showIndex, which computes the review and
 * either hands it to bind or shows a message. bind sets _joker before fillHand needs it, then
 * rebuilds the groups and rows from copied templates. _kept runs newest first, so a larger _index
 * is an older deal.
 */
#include "ui/ReviewPage.h"

#include "core/i18n/I18N.h"
#include "core/util/TimeUtils.h"
#include "engine/Log.h"
#include "registry/Constants.h"
#include "review/ReviewLines.h"
#include "review/ReviewStore.h"
#include "rules/CardCode.h"
#include "ui/CardPicture.h"
#include "world/GameCodes.h"

#include <QColor>
#include <QDateTime>
#include <algorithm>
#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Indexed by what markColour returns, not by the group's code.
const std::array<QColor, 4> MARK_COLOURS
    = { QColor(45, 160, 134), QColor(30, 114, 218), QColor(225, 180, 47), QColor(190, 70, 72) };
// Indexed by a pack's code, 0 to 4.
const std::array<QString, 5> MARK_KEYS = { u"text_review_jokers"_s, u"text_review_pure"_s,
    u"text_review_sequence"_s, u"text_review_set"_s, u"text_review_invalid"_s };
const QColor SLIP_BORDER(232, 92, 80);
const QColor SLIP_FILL(110, 30, 26, 150);
const QColor PLAIN_FILL(0, 0, 0, 38);

// The wild badge: a card of the joker's rank (a printed joker shows as one anyway).
bool showsWildBadge(int card, int joker)
{
    return card != CardCode::FaceDown && !CardCode::isPrintedJoker(card)
        && CardCode::isWild(card, joker);
}

QString cardText(int card)
{
    return QString::fromStdString(review::cardText(card));
}

} // namespace

ReviewPage::ReviewPage(engine::Node node_, QString keptIn)
    : PageBase(std::move(node_))
    , _keptIn(std::move(keptIn))
{
    _summary = node.child(u"summary"_s);
    _declared = node.child(u"declared"_s);
    _best = node.child(u"best"_s);
    _turnsView = node.child(u"turns/view"_s);
    _rowsRoot = _turnsView.child(u"content"_s);
    _empty = node.child(u"empty"_s);
    _deals = node.child(u"deals"_s);
    _dealsText = node.child(u"deals/text"_s);
    _prev = node.child(u"deals/prev"_s);
    _next = node.child(u"deals/next"_s);
    _prev.onClick([this] { showPrevious(); });
    _next.onClick([this] { showNext(); });
}

void ReviewPage::open()
{
    // Read again at each opening, so deals kept since the last one appear. Without a folder the
    // page opens on what it last showed.
    if (!_keptIn.isEmpty())
        bindDeals(review::ReviewStore(_keptIn).deals());
    _isOpen = true;
    node.show();
}

void ReviewPage::close()
{
    _isOpen = false;
    node.hide();
}

QStringList ReviewPage::elementPaths()
{
    return { u"summary"_s, u"declared/points"_s, u"declared/groups"_s, u"best/points"_s,
        u"best/groups"_s, u"turns/view/content"_s, u"empty"_s, u"deals/text"_s, u"deals/prev"_s,
        u"deals/next"_s, u"close"_s };
}

QString ReviewPage::text(const QString& key) const
{
    return Constants::i18n().text(key);
}

int ReviewPage::markColour(int code, const AnalyzeResult& result)
{
    // Without a pure sequence, codes 2 and 3 both give colour 2.
    const bool hasPure = !result.pure.empty();
    switch (code) {
    case 0:
    case 1:
        return 0;
    case 2:
        return hasPure ? 0 : 2;
    case 3:
        // A pure sequence and one other make 1 + 1 = 2, so a set gets colour 1; with a lone pure
        // sequence it keeps colour 2.
        return hasPure && result.pure.size() + result.seq.size() >= 2 ? 1 : 2;
    default:
        return 3;
    }
}

void ReviewPage::showDeal(const review::DealRecord& deal)
{
    // The single deal replaces the kept ones, which leaves nothing to step to, so the stepping
    // controls are hidden.
    _kept = { deal };
    _deals.hide();
    showIndex(0);
    // The base's open, not this class's, which would load the kept deals over this one when
    // _keptIn is set.
    PageBase::open();
    node.show();
}

void ReviewPage::showDeals(std::vector<review::DealRecord> deals)
{
    bindDeals(std::move(deals));
    PageBase::open();
    node.show();
}

void ReviewPage::bindDeals(std::vector<review::DealRecord> deals)
{
    // Copied in reverse: stored order A, B, C becomes C, B, A, and index 0 is the newest.
    _kept.assign(deals.rbegin(), deals.rend());
    _deals.setVisible(!_kept.empty());
    showIndex(0);
}

void ReviewPage::showPrevious()
{
    // Older deals are further on in the list.
    if (_index + 1 < _kept.size())
        showIndex(_index + 1);
}

void ReviewPage::showNext()
{
    // The index is unsigned, so stepping below 0 would wrap to a huge value.
    if (_index > 0)
        showIndex(_index - 1);
}

void ReviewPage::showIndex(std::size_t index)
{
    _index = index;
    // Cleared first, so a deal that can't be reviewed leaves no earlier review behind for shown().
    _review.reset();
    QString emptyText = text(u"text_review_empty"_s);
    if (index < _kept.size()) {
        try {
            _review = review::reviewDeal(_kept[index]);
        } catch (const std::invalid_argument& bad) {
            // A kept deal holding what is no card (a damaged file) is said so, never a crash.
            engine::log(u"deal review: "_s + QString::fromUtf8(bad.what()));
            emptyText = text(u"text_review_unreadable"_s);
        }
        // Numbered from the oldest: of 10 deals, index 0 reads 10 / 10 and index 3 reads 7 / 10.
        QString dealText = text(u"text_review_deal"_s) + QString::number(_kept.size() - index)
            + u" / "_s + QString::number(_kept.size());
        if (const long long keptAt = _kept[index].keptAt; keptAt > 0)
            dealText += u"   "_s
                + TimeUtils::getDateTimeString(QDateTime::fromSecsSinceEpoch(keptAt)).left(16);
        _dealsText.setText(dealText);
        _prev.setOpacity(index + 1 < _kept.size() ? 1 : 0.4);
        _next.setOpacity(index > 0 ? 1 : 0.4);
    }
    const bool any = _review.has_value();
    _empty.setVisible(!any);
    _declared.setVisible(any);
    _best.setVisible(any);
    _summary.setVisible(any);
    if (!any) {
        _empty.setText(emptyText);
        // Drops the previous deal's rows. Its groups stay in the hidden boxes until the next bind.
        fillTurns({});
        return;
    }
    bind(*_review);
}

void ReviewPage::bind(const review::DealReview& review)
{
    _joker = review.joker;
    // Both hands share _groups, so it is emptied once here; doing it in fillHand would destroy the
    // declared hand's groups while filling the best.
    for (engine::Node& group : _groups)
        group.destroy();
    _groups.clear();
    const review::HandReview& hand = review.hand;
    fillHand(_declared, hand.declared, hand.declaredPoints, hand.shown);
    fillHand(_best, hand.best, hand.bestPoints, hand.shown);
    fillTurns(review.turns);
    _summary.setText(summaryText(review));
    // The largest slip in view: it is what the player most wants to see.
    const int slip = review.summary.largestSlipTurn;
    const double pitch = 58; // a row and the gap under it
    // Turns count from 1, and 0 means there is no turn to scroll to. The row's lower edge is
    // brought to the middle: turn 10 in a view 300 high gives 9 * 58 - 150 + 58 = 430. Turn 1
    // gives -92, which the clamp raises to 0.
    const double offset = slip > 0 ? (slip - 1) * pitch - _turnsView.height() / 2 + pitch : 0;
    // Held at 0 or more, or clamp would get its bounds reversed when the rows all fit in the view.
    const double most
        = std::max(0.0, static_cast<double>(review.turns.size()) * pitch - _turnsView.height());
    _turnsView.setScrollY(std::clamp(offset, 0.0, most));
}

void ReviewPage::fillHand(engine::Node box, const review::Groups& groups, int points, bool shown)
{
    engine::Node pointsText = box.child(u"points"_s);
    if (!shown) {
        pointsText.setText(text(u"text_review_not_shown"_s));
        return;
    }
    pointsText.setText(text(u"text_review_points"_s) + QString::number(points));
    const AnalyzeResult result = Constants::rumLib().analyzeCards(groups, _joker);
    engine::Node root = box.child(u"groups"_s);
    for (std::size_t i = 0; i < result.packs.size(); ++i) {
        const CardsPack& pack = result.packs[i];
        // The number runs on across both hands: four declared groups take 0 to 3, and the best
        // hand starts at group_4.
        engine::Node group = node.copyTemplate(u"group"_s, root, u"group_%1"_s.arg(_groups.size()));
        _groups.push_back(group);
        engine::Node cards = group.child(u"cards"_s);
        for (std::size_t c = 0; c < pack.cards.size(); ++c) {
            engine::Node card = node.copyTemplate(u"card"_s, cards, u"card_%1"_s.arg(c));
            card.setPicture(u"cards"_s, CardPicture::name(pack.cards[c]));
            card.child(u"wild"_s).setVisible(showsWildBadge(pack.cards[c], _joker));
        }
        engine::Node mark = group.child(u"mark"_s);
        mark.setColor(MARK_COLOURS[static_cast<std::size_t>(markColour(pack.code, result))]);
        // A lone card keeps its coloured mark but gets no label.
        mark.child(u"label"_s)
            .setText(pack.cards.size() > 1 ? text(MARK_KEYS[static_cast<std::size_t>(pack.code)])
                                           : QString());
    }
}

void ReviewPage::fillTurns(const std::vector<review::TurnReview>& turns)
{
    for (engine::Node& row : _rows)
        row.destroy();
    _rows.clear();
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const review::TurnReview& turn = turns[i];
        engine::Node row = node.copyTemplate(u"row"_s, _rowsRoot, u"row_%1"_s.arg(i));
        _rows.push_back(row);
        const bool slip = turn.givenAway > 0;
        row.setColor(slip ? SLIP_FILL : PLAIN_FILL);
        row.setProperty("border.color", slip ? SLIP_BORDER : QColor(Qt::transparent));
        row.child(u"turn"_s).setText(QString::number(i + 1));
        row.child(u"drawn"_s).setPicture(u"cards"_s, CardPicture::name(turn.turn.drawn));
        row.child(u"from"_s).setText(
            text(turn.turn.from == Pile::Open ? u"text_review_from_open"_s
                                              : u"text_review_from_closed"_s));
        row.child(u"threw"_s).setPicture(u"cards"_s, CardPicture::name(turn.turn.discard));
        row.child(u"finish"_s)
            .setText(turn.turn.finish ? text(u"text_review_finish"_s) : QString());
        row.child(u"best"_s).setPicture(u"cards"_s, CardPicture::name(turn.bestDiscard));
        row.child(u"points"_s)
            .setText(QString::number(turn.points) + u" / "_s + QString::number(turn.bestPoints));
        engine::Node lost = row.child(u"lost"_s);
        lost.setText(slip ? u"\u2212"_s + QString::number(turn.givenAway) : u"\u2713"_s);
        lost.setColor(slip ? SLIP_BORDER : QColor(120, 220, 150));
        row.child(u"note"_s).setText(noteText(turn));
    }
}

// Gives one note at most: a turn with bestPoints 0 and no finish gets the finish note even when
// openWasBetter is set too.
QString ReviewPage::noteText(const review::TurnReview& turn) const
{
    // A finish that was there counts more than a better draw.
    if (turn.bestPoints == 0 && !turn.turn.finish)
        return text(u"text_review_could_finish"_s);
    if (turn.openWasBetter)
        return text(u"text_review_open_better"_s) + u' ' + cardText(turn.turn.openCard) + u" ("_s
            + QString::number(turn.openPoints) + u')';
    return {};
}

QString ReviewPage::summaryText(const review::DealReview& review) const
{
    const review::ReviewSummary& summary = review.summary;
    QString line = text(u"text_review_on_best"_s) + QString::number(summary.onBest) + u'/'
        + QString::number(summary.turns) + u"   "_s + text(u"text_review_given"_s)
        + QString::number(summary.givenAway);
    // A slip of 12 on turn 4 is followed by that turn's number; a largestSlipTurn of 0 puts the
    // slip in the declared hand instead.
    if (summary.largestSlip > 0) {
        line += u"   "_s + text(u"text_review_slip"_s) + QString::number(summary.largestSlip)
            + u" ("_s
            + (summary.largestSlipTurn > 0
                    ? text(u"text_review_turn"_s) + u' ' + QString::number(summary.largestSlipTurn)
                    : text(u"text_review_declared"_s))
            + u')';
    }
    return line;
}
