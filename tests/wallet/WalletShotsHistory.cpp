// The transaction page: a history with every kind of movement and order state, the detail
// sheets of a pending withdrawal, a pending deposit and a returned payout, the type filter and
// the date pickers, and a new player's empty history.
#include "api/WalletApi.h"
#include "engine/testing/Testing.h"
#include "sandbox/Clock.h"
#include "sandbox/Ledger.h"
#include "tests/net/TaskRunner.h"
#include "tests/wallet/WalletShots.h"

using namespace Qt::StringLiterals;

namespace {

const QString page = u"panel_root/panel_detail/"_s;
const QString rows = page + u"ScrollView/Viewport/Content"_s;

class HistoryShots : public WalletShots {
protected:
    void withdraw(int rupees, const std::string& vpa)
    {
        WithdrawModel request;
        request.amount = rupees;
        request.mode = "UPI";
        request.vpa = vpa;
        request.holderName = request.bankAccount = request.ifsc = std::string();
        const auto reply = runTask(WalletApi::withdraw(request));
        ASSERT_TRUE(reply.value && reply.value->succ) << reply.value->msg;
    }
    // A deposit order of `rupees`, paid, cancelled or left open.
    void deposit(int rupees, std::optional<bool> paid)
    {
        const auto reply = runTask(WalletApi::getRechargeLink(rupees, "GPAY"));
        ASSERT_TRUE(reply.value && reply.value->succ && reply.value->data);
        if (paid)
            payOrder(QUrl(QString::fromStdString(reply.value->data->link)), *paid);
    }
    void lostGame(std::int64_t paise)
    {
        Ledger::Entry lost;
        lost.uid = uid;
        lost.reason = Ledger::PoolGame;
        lost.winnings = -paise;
        lost.sourceId = "lost-game";
        sandbox->ledger().record(lost, true);
    }
    // Taps the row whose type text is `type`, or the later ones with `skip`.
    void openRow(const QString& type, int skip = 0)
    {
        for (const engine::Node& row : node(rows).children()) {
            if (row.isVisible() && row.child(u"text_type"_s).text() == type && skip-- == 0) {
                engine::testing::click(row);
                settle();
                return;
            }
        }
        FAIL() << "no row " << type.toStdString();
    }
    void closeSheet() { click(page + u"panel_result/bg/top/close"_s); }
};

} // namespace

TEST_F(HistoryShots, EveryMovementAndItsDetails)
{
    if (!allPictures())
        GTEST_SKIP();
    seedPlayer();
    withdraw(200, "bounce@okbank");
    sandbox->clock().advance(sandbox->settings().withdrawDelay + 1);
    lostGame(4500);
    deposit(1000, false);
    deposit(500, true);
    deposit(200, std::nullopt);
    withdraw(1000, "asha@okbank");

    openWallet("transaction");
    ASSERT_TRUE(waitFor([this] { return node(rows).children().size() >= 8; }));
    save(u"transactions"_s);

    openRow(text(u"text_transaction_reason_302"_s));
    save(u"transaction-sheet"_s);
    closeSheet();
    openRow(text(u"text_transaction_reason_201"_s));
    save(u"transaction-deposit"_s);
    closeSheet();
    openRow(text(u"text_transaction_reason_302"_s), 1);
    save(u"transaction-refund"_s);
    closeSheet();

    click(page + u"conditions/type/btn"_s);
    save(u"transactions-filter"_s);
    tapPickerBlocker();
    click(page + u"conditions/startTime/btn"_s);
    save(u"date-picker"_s);
    tapPickerBlocker();
}

TEST_F(HistoryShots, NewPlayerHasNoMovements)
{
    if (!allPictures())
        GTEST_SKIP();
    openWallet("transaction");
    ASSERT_TRUE(waitFor([this] { return visible(page + u"empty"_s); }));
    save(u"transactions-empty"_s);
}
