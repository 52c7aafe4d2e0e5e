/*
 * Shows the standings of a finished series, one row per result in the order given. bindViewData
 * rebuilds the rows on each call and decides for each whether it won: by a positive coin or, when
 * nobody has one, by being level with the first row. The two buttons close the page and post an
 * event for others to act on.
 */
#include "table/pages/TotalPage.h"

#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "world/RumWorld.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor kPrizeColour(0xf5, 0xc5, 0x42);
const QColor kLostColour(0xff, 0xb4, 0xa8);

// A free series pays no prize: its winners are the first rows (the standings come ranked) and
// those level with them.
std::size_t freeSeriesWinners(const std::vector<BattleResult>& results)
{
    // One positive coin is enough to make this a paid series; it returns 0 so that coin alone
    // decides who won.
    if (results.empty()
        || std::any_of(results.begin(), results.end(), [](const auto& r) { return r.coin > 0; }))
        return 0;
    // Counting stops at the first different score, so the results must come ranked: 120, 120, 80
    // gives 2.
    std::size_t count = 1;
    while (count < results.size() && results[count].score == results.front().score)
        ++count;
    return count;
}

} // namespace

TotalPage::TotalPage(engine::Node node, QString pokerAtlas, RumWorld& world)
    : NormalPage(std::move(node))
    , pokerAtlas(std::move(pokerAtlas))
    , _world(world)
{
    listRoot = this->node.child(u"ScrollView/view/content"_s);
    itemTemp = this->node; // the page holds the row template "item"
    leaveBtn = this->node.child(u"leave"_s);
    continueBtn = this->node.child(u"continue"_s);
    // The cup is drawn by the table's own pictures, which exist only once the pages do.
    this->node.child(u"trophy"_s).setPicture(u"common"_s, u"cup"_s);
    leaveBtn.onClick([this] {
        // close() is called before the post, so whatever a listener opens in response comes after
        // it.
        close();
        Constants::EventBus().Post(u"leave_btn"_s);
    });
    continueBtn.onClick([this] {
        close();
        Constants::EventBus().Post(u"play_again_btn"_s);
    });
}

TotalPage::~TotalPage()
{
    // The handlers capture this, so they are removed before the page is gone; a later click would
    // otherwise use a destroyed object.
    leaveBtn.onClick({});
    continueBtn.onClick({});
}

void TotalPage::bindViewData(const std::vector<BattleResult>& results)
{
    // The rows' nodes have to be destroyed one by one before the list that refers to them is
    // cleared.
    for (TotalItemView& row : itemViews)
        row.node.destroy();
    itemViews.clear();
    const std::size_t winners = freeSeriesWinners(results);
    I18n::I18N& i18n = Constants::i18n();
    for (const BattleResult& result : results) {
        // The row is appended at the end of the loop, so itemViews.size() is still this result's
        // index here. With two winners, indexes 0 and 1 pass.
        const bool won = result.coin > 0 || itemViews.size() < winners;
        TotalItemView row;
        row.node = itemTemp.copyTemplate(u"item"_s, listRoot, u"item_%1"_s.arg(result.id));
        row.name = row.node.child(u"name"_s);
        row.result = row.node.child(u"result"_s);
        row.prize = row.node.child(u"prize"_s);
        const Avatar* avatar = _world.avatar(result.id);
        row.name.setText(avatar ? QString::fromStdString(avatar->shortName()) : QString());
        row.result.setText(QString::number(result.score));
        row.prize.setColor(won ? kPrizeColour : kLostColour);
        // A prize shows as an amount; a winner of a free series has none and gets a word instead.
        if (result.coin > 0)
            row.prize.setText(MoneyText::paise(result.coin));
        else
            row.prize.setText(won ? i18n.text(u"text_transaction_filter_1"_s).trimmed()
                                  : i18n.text(u"text_lost"_s));
        // This background is registered by addResultPictures and marks the player's own row.
        if (_world.isMe(result.id))
            row.node.setPicture(u"common"_s, u"settlement_bg_title2"_s);
        itemViews.push_back(std::move(row));
    }
}

QStringList TotalPage::elementPaths()
{
    return { u"ScrollView/view/content"_s, u"leave"_s, u"continue"_s };
}
