/*
 * Runs the round result page around one sheet, `dealInfo`. A finish builds the sheet and its rows,
 * declared hands change single rows, and a report settles the figures or builds the sheet itself
 * if none matches the room's deal. Rows are found by player id and take their numbers from the
 * sheet. The page opens either on the current deal, where update() keeps the status line running,
 * or on the last deal, where it stays still.
 */
#include "table/pages/ResultPage.h"

#include "registry/Constants.h"
#include "table/pages/ResultItemView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Two texts joined with one space where either brings its own at the seam ("Waiting for " and
// " more players" read "Waiting for more players"); texts that bring none touch.
QString joinedOnce(const QString& left, const QString& right)
{
    qsizetype end = left.size();
    // For "Waiting for 2" and " more players" only the right text brings a space: end stays at the
    // full length, start becomes 1, and one space is put back between them.
    while (end > 0 && left[end - 1].isSpace())
        --end;
    qsizetype start = 0;
    while (start < right.size() && right[start].isSpace())
        ++start;
    if (end == left.size() && start == 0)
        return left + right;
    // One side is blank, so there is no seam and no space is added.
    if (end == 0 || start == right.size())
        return left.left(end) + right.mid(start);
    return left.left(end) + u' ' + right.mid(start);
}

} // namespace

ResultPage::ResultPage(engine::Node node, QString pokerAtlas, RumWorld& world)
    : NormalPage(std::move(node))
    , pokerAtlas(std::move(pokerAtlas))
    , _world(world)
{
    roomid = this->node.child(u"top/gameid"_s);
    wonText = this->node.child(u"top/titles/scores/text2"_s);
    totalText = this->node.child(u"top/titles/scores/text3"_s);
    closeBtn = this->node.child(u"close"_s);
    continueBtn = this->node.child(u"continue"_s);
    leaveBtn = this->node.child(u"leave"_s);
    listRoot = this->node.child(u"ScrollView/view/content"_s);
    itemTemp = this->node; // the page holds the row template "item"
    cdText = this->node.child(u"cd"_s);
    continueBtn.onClick([this] { onContinueBtnClick(); });
    leaveBtn.onClick([this] { onLeaveBtnClick(); });
}

// Both handlers capture `this`, so they must not stay on the nodes after the page is gone.
ResultPage::~ResultPage()
{
    continueBtn.onClick({});
    leaveBtn.onClick({});
}

void ResultPage::onContinueBtnClick()
{
    // Closing comes before the event, so a page opened in response to it is not followed by this
    // close.
    close();
    Constants::EventBus().Post(u"continue_btn"_s);
}

void ResultPage::onLeaveBtnClick()
{
    close();
    Constants::EventBus().Post(u"leave_btn"_s);
}

ResultItemView* ResultPage::rowOf(int id) const
{
    const auto found = std::find_if(
        itemViews.begin(), itemViews.end(), [id](const auto& row) { return row->id == id; });
    return found == itemViews.end() ? nullptr : found->get();
}

// Reads the sheet without a check: callers must already hold one. A player without a row is
// skipped.
void ResultPage::refreshRow(const DealInfoItem& item)
{
    if (ResultItemView* row = rowOf(item.id))
        row->updateScores(item, *dealInfo);
}

void ResultPage::updateDealInfo(const DealInfo& info)
{
    I18n::I18N& i18n = Constants::i18n();
    QString title = i18n.text(u"text_game_id"_s) + QString::number(info.roomId) + u'-'
        + QString::number(info.timestamp);
    // Pool and Deals add the round: room 1205, timestamp 1700 and round 2 end in "1205-1700|", the
    // type's name and "#:2".
    if (info.type == GameType::Pool || info.type == GameType::Deals) {
        title += u'|' + i18n.text(info.type == GameType::Pool ? u"text_pool"_s : u"text_deal"_s)
            + u"#:"_s + QString::number(info.round);
    }
    roomid.setText(title);
    wonText.setVisible(info.isDeals());
    totalText.setText(i18n.text(u"text_result_total_score_2"_s));
    continueBtn.setVisible(info.type == GameType::Points);
    leaveBtn.setVisible(info.type == GameType::Points);

    // The copied nodes are destroyed explicitly, since clearing the list only drops the views that
    // refer to them.
    for (auto& row : itemViews)
        row->node.destroy();
    itemViews.clear();
    for (std::size_t i = 0; i < info.items.size(); ++i) {
        const DealInfoItem& item = info.items[i];
        engine::Node node = itemTemp.copyTemplate(u"item"_s, listRoot, u"item_%1"_s.arg(item.id));
        auto row = std::make_unique<ResultItemView>(node, pokerAtlas);
        // Comes before updateBaseInfo(), which gives the player's own row its special picture.
        row->setBackground(i % 2 == 0);
        row->updateBaseInfo(item, info.isDeals(), _world.isMe(item.id));
        row->updateScores(item, info);
        // Statuses above Lost are Dropped and Out: no hand is awaited from them, so they show card
        // backs at once. Winner and Lost rows wait for their cards.
        if (item.status > DealInfoItem::Lost)
            row->updateCardsResult(std::nullopt, info.joker);
        itemViews.push_back(std::move(row));
    }
    // No count-down reaches -1, so the next update() is sure to write its text instead of taking
    // it for unchanged.
    timerCd = -1;
}

void ResultPage::updateUserCards(int id, const std::vector<std::vector<int>>& cards)
{
    if (!dealInfo)
        return;
    DealInfoItem* item = dealInfo->applyHand(id, cards);
    if (!item)
        return;
    if (ResultItemView* row = rowOf(id)) {
        row->updateCardsResult(item->result, dealInfo->joker);
        row->updateScores(*item, *dealInfo);
    }
    // In these types the hand also changed the winner's figures, so his row is rewritten too. In
    // Pool a hand counts only for its own player.
    if (dealInfo->type == GameType::Points || dealInfo->type == GameType::Deals) {
        if (const DealInfoItem* top = dealInfo->winner())
            refreshRow(*top);
    }
}

// Each finish replaces the whole sheet, with the finisher as winner; his hand can go in only after
// the rows exist.
void ResultPage::onUserFinish(int id, const std::vector<std::vector<int>>& cards)
{
    if (!_world.room)
        return;
    dealInfo = DealInfo::make(*_world.room, _world, id);
    updateDealInfo(*dealInfo);
    updateUserCards(id, cards);
}

void ResultPage::onUserCommit(int id, const std::vector<std::vector<int>>& cards)
{
    updateUserCards(id, cards);
}

void ResultPage::onBattleReport(const std::vector<BattleResult>& results)
{
    const auto& room = _world.room;
    if (!room)
        return;
    // The timestamp tells whether the sheet belongs to the room's present deal; a sheet of an
    // earlier deal is replaced below.
    if (dealInfo && dealInfo->timestamp == room->timestamp()) {
        dealInfo->state = DealInfo::Reported;
    } else {
        // No finish was seen (a reconnection, or a deal that ended otherwise): the best result
        // stands for the winner.
        if (results.empty())
            return;
        std::vector<BattleResult> sorted = results;
        const bool pool = room->type() == GameType::Pool;
        // The sort works on a copy, so the report is applied in its own order below; being stable,
        // it lets the first listed of equal results stand as winner.
        std::stable_sort(sorted.begin(), sorted.end(), [pool](const auto& a, const auto& b) {
            return pool ? a.score < b.score : a.score > b.score;
        });
        dealInfo = DealInfo::make(*room, _world, sorted.front().id);
        updateDealInfo(*dealInfo);
        dealInfo->state = DealInfo::Reported;
    }
    for (const BattleResult& result : results) {
        // The sheet takes the figures even if the player has no row.
        dealInfo->applyReport(result, *room);
        ResultItemView* row = rowOf(result.id);
        if (!row)
            continue;
        if (const DealInfoItem* item = dealInfo->item(result.id))
            row->updateScores(*item, *dealInfo);
        row->waitText.hide();
        // A hand already laid out is kept; only rows still without cards get backs.
        if (!row->cardsShowing())
            row->updateCardsResult(std::nullopt, dealInfo->joker);
    }
}

// Sets everything showLastDeal() may have changed: the close button, the status line and the two
// buttons. Resetting timerCd makes the next count-down text appear at once.
void ResultPage::showCurrentDeal()
{
    _lastDeal = false;
    open();
    closeBtn.hide();
    cdText.show();
    if (dealInfo) {
        continueBtn.setVisible(dealInfo->type == GameType::Points);
        leaveBtn.setVisible(dealInfo->type == GameType::Points);
        if (dealInfo->state == DealInfo::Reported) {
            for (auto& row : itemViews)
                row->waitText.hide();
        }
    }
    timerCd = -1;
}

// Shows the sheet as it stands. The flag keeps update() from bringing the hidden status line and
// buttons back.
void ResultPage::showLastDeal()
{
    _lastDeal = true;
    open();
    closeBtn.show();
    continueBtn.hide();
    leaveBtn.hide();
    cdText.hide();
}

void ResultPage::showStatus(const QString& text, bool buttons)
{
    cdText.show();
    cdText.setText(text);
    continueBtn.setVisible(buttons);
    leaveBtn.setVisible(buttons);
}

void ResultPage::update()
{
    // The last deal is only looked at: nothing of the table's count-downs shows on it.
    if (!dealInfo || _lastDeal)
        return;
    I18n::I18N& i18n = Constants::i18n();
    const auto& room = _world.room;
    // With the room gone, a Pool or Deals sheet stays up with the closing message, and the
    // continue button leads on from it.
    if (!room) {
        if (dealInfo->type == GameType::Pool || dealInfo->type == GameType::Deals) {
            cdText.show();
            cdText.setText(i18n.text(u"text_Congratulations_tournament"_s));
            continueBtn.show();
        }
        return;
    }
    const int state = room->state();
    if (state == RoomState::Waiting) {
        // Six seats and four avatars leave 2 missing. Deals puts that number in the text, the
        // other types leave it out.
        const int missing = room->t_size() - static_cast<int>(_world.avats.size());
        QString text = i18n.text(u"text_Waiting_for"_s);
        if (room->type() == GameType::Deals)
            text += QString::number(std::max(missing, 0));
        cdText.show();
        // With every seat taken nobody is awaited to join, only to get ready.
        cdText.setText(missing <= 0 ? i18n.text(u"text_Waiting_ready"_s)
                                    : joinedOnce(text, i18n.text(u"text_Add_more"_s)));
        continueBtn.show();
        return;
    }
    // Rounding up shows 5 for 4.2 seconds left and reaches 0 only when the time has run out. The
    // texts below are then written once per second, not at every call.
    const int seconds = static_cast<int>(std::ceil(room->timer_cd()));
    if (seconds == timerCd)
        return;
    timerCd = seconds;
    const QString count = QString::number(seconds);
    if (state == RoomState::NextDeal) {
        const QString next
            = i18n.text(room->type() == GameType::Pool ? u"text_wait_Pool"_s : u"text_wait_Deal"_s);
        // round() is still the finished deal here, so the text names the one after it.
        showStatus(next + QString::number(room->round() + 1) + i18n.text(u"text_will_start"_s)
                + count + i18n.text(u"text_game_cd_end"_s),
            false);
    } else if (state == RoomState::Declaring) {
        // Only rows of players still to declare count down; updateTimerCd() itself passes over
        // those whose cards already show.
        for (auto& row : itemViews) {
            if (row->status == DealInfoItem::Lost && row->node.isVisible())
                row->updateTimerCd(seconds);
        }
        showStatus(i18n.text(u"text_wait_declare"_s), false);
    } else if (state == RoomState::CountDown) {
        showStatus(
            i18n.text(u"text_game_cd_begin"_s) + count + i18n.text(u"text_game_cd_end"_s), true);
    }
}

QStringList ResultPage::elementPaths()
{
    return { u"top/gameid"_s, u"top/titles/scores/text2"_s, u"top/titles/scores/text3"_s,
        u"close"_s, u"continue"_s, u"leave"_s, u"ScrollView/view/content"_s, u"cd"_s };
}
