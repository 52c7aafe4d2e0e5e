/*
 * Checks the wallet's transaction page against a sandbox backend, from the listed rows to the
 * filters, the detail sheet and the balances. Tests create movements in the sandbox ledger or
 * through WalletApi, then reach the page's nodes by path and compare them with texts looked up by
 * key. seedLedger and openList go together, since the second waits for exactly the four rows the
 * first creates. Replies arrive later than the click that asks for them, so checks on fetched data
 * sit inside waitFor. Ledger amounts are in paise while WalletApi requests are in rupees: 20000 in
 * the ledger reads ₹200, and a withdrawal of 100 reads ₹100.
 */
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "sandbox/Clock.h"
#include "sandbox/Ledger.h"
#include "tests/net/TaskRunner.h"
#include "tests/wallet/WalletFixture.h"
#include "wallet/TransactionDates.h"

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

// The paths that end in a slash are prefixes for a child's name; rowsPath and listWheel are
// complete as they stand.
const QString page = u"panel_root/panel_detail/"_s;
const QString rowsPath = page + u"ScrollView/Viewport/Content"_s;
const QString sheet = page + u"panel_result/"_s;
const QString listWheel = u"select_ui/page_list_pick/list_view"_s;
const QString dateWheels = u"select_ui/page_date_pick/list_total/"_s;

class TransactionTest : public WalletFixture {
protected:
    // A Points game won, a Pool game lost, a paid deposit and a pending UPI withdrawal, in this
    // order.
    void seedLedger()
    {
        // The winnings come first so that the loss and the withdrawal below have a balance to draw
        // on.
        giveWinnings(20000);
        Ledger::Entry lost;
        lost.uid = uid;
        lost.reason = Ledger::PoolGame;
        lost.winnings = -5000;
        lost.sourceId = "lost-game";
        sandbox->ledger().record(lost, true);
        const auto link = runTask(WalletApi::getRechargeLink(100, "GPAY"));
        // A failed ASSERT leaves only this helper and the test goes on, so a broken seed also
        // shows up as a wrong row count in openList.
        ASSERT_TRUE(link.value && link.value->succ);
        payOrder(QUrl(QString::fromStdString(link.value->data->link)), true);
        completeKyc();
        WithdrawModel request;
        request.amount = 100;
        request.mode = "UPI";
        request.vpa = "asha@okbank";
        request.holderName = request.bankAccount = request.ifsc = std::string();
        const auto withdrawn = runTask(WalletApi::withdraw(request));
        ASSERT_TRUE(withdrawn.value && withdrawn.value->succ) << withdrawn.value->msg;
    }

    // The children are read anew on each call, because a search replaces the rows and handles kept
    // from before it can become invalid.
    std::vector<engine::Node> rows() const { return node(rowsPath).children(); }
    // The row whose type text starts with `type`.
    engine::Node rowOf(const QString& type) const
    {
        // A prefix is enough because a game's type text has the game's name after the reason. The
        // first match wins, so a test with two rows of one reason has to pass the longer text.
        for (const engine::Node& row : rows())
            if (row.child(u"text_type"_s).text().startsWith(type))
                return row;
        // Without a match the caller gets an empty node, not a failure at this point.
        return {};
    }

    void openList()
    {
        openWallet("transaction");
        // Waiting for the exact count keeps a test from reading the list before its reply has
        // filled it.
        ASSERT_TRUE(waitFor([this] { return rows().size() == 4; })) << rows().size();
    }
};

} // namespace

TEST_F(TransactionTest, RowsShowEachMovementWithItsSign)
{
    seedLedger();
    openList();
    // A game row's type text is two looked-up texts joined: the reason and the name of the game's
    // filter.
    const QString won
        = text(u"text_transaction_reason_101"_s) + text(u"text_transaction_filter_1"_s);
    // The Pool label's leading space is not shown.
    const QString lost
        = (text(u"text_transaction_reason_102"_s) + text(u"text_transaction_filter_2"_s)).trimmed();
    EXPECT_EQ(rowOf(won).child(u"text_amount"_s).text(), u"+₹200"_s);
    EXPECT_EQ(rowOf(lost).child(u"text_amount"_s).text(), u"-₹50"_s);
    EXPECT_EQ(rowOf(lost).child(u"text_destination"_s).text(), text(u"text_Winnings_Balance"_s));
    const engine::Node deposit = rowOf(text(u"text_transaction_reason_201"_s));
    EXPECT_TRUE(deposit.child(u"text_amount"_s).text().startsWith(u"+₹"_s));
    EXPECT_EQ(deposit.child(u"text_destination"_s).text(), text(u"text_Deposited_Balance"_s));
    // While a withdrawal is pending, its row shows this word in place of the amount; once settled
    // it shows -₹100, as the detail sheet test checks.
    EXPECT_EQ(rowOf(text(u"text_transaction_reason_302"_s)).child(u"text_amount"_s).text(),
        text(u"text_Processing"_s));
    EXPECT_FALSE(visible(page + u"empty"_s));
    for (const engine::Node& row : rows())
        EXPECT_EQ(row.child(u"text_type"_s).text(), row.child(u"text_type"_s).text().trimmed());
    // Rows alternate their background.
    EXPECT_NE(rows()[0].child(u"bg"_s).pictureUrl(), rows()[1].child(u"bg"_s).pictureUrl());
}

// Money is exact to the paisa at any size: a balance beyond a 32-bit float's exact range and a
// bonus of 250 paise read as they are, in the app's one format.
TEST_F(TransactionTest, LargeBalancesAndBonusPaiseAreShownExactly)
{
    // A 32-bit float can only step by 8 at this size, so it would turn 123456789 into 123456792
    // and the page would read ₹12,34,567.92.
    giveWinnings(123456789);
    Ledger::Entry bonus;
    bonus.uid = uid;
    bonus.reason = 301;
    bonus.bonus = 250;
    bonus.sourceId = "bonus";
    sandbox->ledger().record(bonus, true);
    openWallet("transaction");
    ASSERT_TRUE(waitFor([this] { return rows().size() == 2; })) << rows().size();
    // Digits are grouped the Indian way: the last three together, then in twos.
    EXPECT_EQ(shown(u"panel_root/panel_total/content/win/count"_s), u"₹12,34,567.89"_s);
    // The total equals the winnings, so the bonus of ₹2.50 is not counted in it.
    EXPECT_EQ(shown(u"panel_root/panel_total/content/total/count"_s), u"₹12,34,567.89"_s);
    EXPECT_EQ(shown(u"panel_root/panel_total/content/bonus/count"_s), u"₹2.50"_s);
    // The cached profile keeps whole paise; rupees appear only in the shown text.
    EXPECT_EQ(UserApi::userProfileCache->winnings, 123456789);
    EXPECT_EQ(rowOf(text(u"text_transaction_reason_101"_s)).child(u"text_amount"_s).text(),
        u"+₹12,34,567.89"_s);
    // A record that moved the bonus balance alone shows that amount and that balance.
    const engine::Node bonusRow = rowOf(text(u"text_transaction_reason_301"_s));
    EXPECT_EQ(bonusRow.child(u"text_amount"_s).text(), u"+₹2.50"_s);
    EXPECT_EQ(bonusRow.child(u"text_destination"_s).text(), text(u"text_bonus_balance"_s));
    et::click(bonusRow);
    settle();
    // The sheet's labels have no names of their own here and are addressed by position, so a label
    // added or moved in the layout shifts these indices in each test that reads the sheet.
    const auto labels = node(sheet + u"content/bg"_s).children();
    EXPECT_EQ(labels[3].child(u"value"_s).text(), text(u"text_bonus_balance"_s));
    // Label 5 holds the bonus part of a movement; for a game won without a bonus it reads +₹0.
    EXPECT_EQ(labels[5].child(u"value"_s).text(), u"+₹2.50"_s);
}

// A deposit paid in a browser elsewhere never brings the player back through the app: the list
// that shows it paid fetches the balances again, so the balance page agrees with it.
TEST_F(TransactionTest, ListingAPaidDepositFetchesTheBalancesAgain)
{
    // The wallet is opened before the deposit exists, so the page holds a balance of ₹0 that is
    // out of date once the order is paid.
    openWallet();
    const QString deposit = u"panel_root/panel_total/content/deposite/count"_s;
    ASSERT_TRUE(waitFor([&] { return shown(deposit) == u"₹0"_s; }));
    const auto link = runTask(WalletApi::getRechargeLink(100, "GPAY"));
    ASSERT_TRUE(link.value && link.value->succ);
    payOrder(QUrl(QString::fromStdString(link.value->data->link)), true);
    click(u"panel_root/panel_total/content/recent"_s);
    ASSERT_TRUE(waitFor([this] { return rows().size() == 1; })) << rows().size();
    // The list and the balances come in separate replies, so the new balance may appear some time
    // after the row does.
    EXPECT_TRUE(waitFor([&] { return shown(deposit) == u"₹100"_s; }))
        << shown(deposit).toStdString();
}

TEST_F(TransactionTest, TypeFilterFromTheListPickerReplacesTheRows)
{
    seedLedger();
    openList();
    // These handles are kept to find out later whether the search removed the old rows.
    const std::vector<engine::Node> before = rows();
    click(page + u"conditions/type/btn"_s);
    ASSERT_TRUE(visible(u"select_ui/page_list_pick"_s));
    EXPECT_EQ(wheelEntries(listWheel).size(), 6);
    // Every kind is centred on the wheel: none leads with a space.
    for (const QString& entry : wheelEntries(listWheel))
        EXPECT_EQ(entry, entry.trimmed());
    // Picking changes the button's text at once; the rows are replaced after the search button is
    // clicked.
    pickEntry(listWheel, text(u"text_transaction_filter_3"_s));
    EXPECT_EQ(shown(page + u"conditions/type/btn/Text"_s), text(u"text_transaction_filter_3"_s));
    tapPickerBlocker();
    EXPECT_FALSE(visible(u"select_ui/page_list_pick"_s));
    click(page + u"conditions/search"_s);
    ASSERT_TRUE(waitFor([this] { return rows().size() == 1; })) << rows().size();
    EXPECT_TRUE(
        rows()[0].child(u"text_type"_s).text().startsWith(text(u"text_transaction_reason_201"_s)));
    // The rows of the fetch before are gone, not merely hidden; the one left opens the new
    // record.
    for (size_t i = 1; i < before.size(); ++i)
        EXPECT_FALSE(before[i].isValid()) << i;
    // This counts the children themselves, so rows that were merely hidden would fail it. The loop
    // above starts at 1 because the first row may be used again for the new record.
    EXPECT_EQ(node(rowsPath).children().size(), 1u);
    et::click(rows()[0]);
    settle();
    // If a reused row still opened its earlier record, the reason shown here would not be the
    // deposit's.
    EXPECT_EQ(node(sheet + u"content/bg"_s).children()[2].child(u"value"_s).text(),
        text(u"text_transaction_reason_201"_s));
}

TEST_F(TransactionTest, EndDateBeforeTheStartIsMovedToTheStart)
{
    seedLedger();
    openList();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(shown(page + u"conditions/endTime/btn/Text"_s), TransactionDates::dateText(today));
    EXPECT_EQ(shown(page + u"conditions/startTime/btn/Text"_s),
        TransactionDates::dateText(TransactionDates::defaultStart(today)));

    click(page + u"conditions/endTime/btn"_s);
    ASSERT_TRUE(visible(u"select_ui/page_date_pick"_s));
    // The wheel offers eleven years and starts on the current one.
    EXPECT_EQ(wheelEntries(dateWheels + u"list_view_year"_s).size(), 11);
    EXPECT_EQ(wheelChoice(dateWheels + u"list_view_year"_s), QString::number(today.year()));
    pickEntry(dateWheels + u"list_view_year"_s, QString::number(today.year() - 1));
    settle();
    const QString lastYear = shown(page + u"conditions/endTime/btn/Text"_s);
    // Only the year is compared, since a day such as 29 February does not exist a year earlier.
    EXPECT_TRUE(lastYear.endsWith(QString::number(today.year() - 1))) << lastYear.toStdString();
    tapPickerBlocker();

    // The dates are put in order by the search, not by the pick. With today as 15-06-2024 the
    // start is 15-05-2024 and the picked end 15-06-2023, so the search moves the end to
    // 15-05-2024.
    click(page + u"conditions/search"_s);
    EXPECT_EQ(shown(page + u"conditions/endTime/btn/Text"_s),
        shown(page + u"conditions/startTime/btn/Text"_s));
    // The range is now the single day a month ago, while the seeded movements were made just now,
    // so none of them is listed.
    ASSERT_TRUE(waitFor([this] { return rows().empty(); }));
    EXPECT_TRUE(visible(page + u"empty"_s));
}

TEST_F(TransactionTest, RefusedListKeepsTheRowsShown)
{
    seedLedger();
    openList();
    // Refusals begin after the list has loaded, so there are four rows to lose. A successful
    // search replaces them; a refused one may only show the message.
    refuseRequests("Please try again later");
    click(page + u"conditions/search"_s);
    EXPECT_EQ(nextMessage(), text(u"text_Fetch_Failed"_s) + u"Please try again later"_s);
    EXPECT_EQ(rows().size(), 4u);
    for (const engine::Node& row : rows())
        EXPECT_TRUE(row.isVisible());
}

TEST_F(TransactionTest, DetailSheetShowsTheOrderAndRefreshesItsStatus)
{
    seedLedger();
    openList();
    et::click(rowOf(text(u"text_transaction_reason_101"_s) + text(u"text_transaction_filter_1"_s)));
    settle();
    ASSERT_TRUE(visible(sheet));
    // The labels are fetched once and read again for the next record, which works because the
    // sheet refills the same nodes.
    const auto labels = node(sheet + u"content/bg"_s).children();
    // A game has no payout to follow, so the status part stays hidden.
    EXPECT_FALSE(visible(sheet + u"content/view_detail"_s));
    EXPECT_EQ(labels[3].child(u"Texttitle"_s).text(), text(u"text_To"_s));
    EXPECT_EQ(labels[3].child(u"value"_s).text(), text(u"text_Winnings_Cash_Balance"_s));
    EXPECT_EQ(labels[4].child(u"value"_s).text(), u"+₹200"_s);
    EXPECT_EQ(labels[5].child(u"value"_s).text(), u"+₹0"_s);
    EXPECT_FALSE(labels[6].isVisible() || labels[7].isVisible());
    click(sheet + u"bg/top/close"_s);
    EXPECT_FALSE(visible(sheet));

    const engine::Node withdrawal = rowOf(text(u"text_transaction_reason_302"_s));
    et::click(withdrawal);
    settle();
    EXPECT_TRUE(visible(sheet + u"content/view_detail"_s));
    EXPECT_EQ(labels[3].child(u"Texttitle"_s).text(), text(u"text_From"_s));
    EXPECT_EQ(labels[4].child(u"Texttitle"_s).text(), text(u"text_Withdrawal_Amount"_s));
    EXPECT_EQ(labels[4].child(u"value"_s).text(), u"-₹100"_s);
    EXPECT_EQ(labels[5].child(u"value"_s).text(), text(u"text_UPI_Account"_s) + u"asha@okbank"_s);
    // For a withdrawal of ₹100 the deductions read ₹2 and ₹30. For the game above, these two
    // labels were hidden.
    EXPECT_EQ(labels[6].child(u"value"_s).text(), u"₹2"_s);
    EXPECT_EQ(labels[7].child(u"value"_s).text(), u"₹30"_s);
    EXPECT_EQ(shown(sheet + u"content/view_detail/Text2"_s), text(u"text_Paytm_Processing"_s));
    EXPECT_TRUE(visible(sheet + u"content/view_detail/icon_pending"_s));
    ASSERT_TRUE(visible(sheet + u"content/view_detail/btn_refresh"_s));

    // Support gets the transaction's id, date and kind.
    click(sheet + u"content/Button"_s);
    // The id is made while the test runs, so the expected message takes it from the sheet.
    const QString id = labels[0].child(u"value"_s).text();
    EXPECT_TRUE(engine::Log::instance().contains(u"host: support chat requested"_s));
    // The log keeps the message on one line, its line breaks escaped.
    EXPECT_TRUE(engine::Log::instance().contains(engine::Log::clean(
        u"host: message to support [transaction] "_s + text(u"text_Transaction_id"_s) + u": "_s + id
        + u'\n' + text(u"text_Date"_s) + u": "_s + labels[1].child(u"value"_s).text() + u'\n'
        + text(u"text_Reason"_s) + u": "_s + text(u"text_transaction_reason_302"_s))));

    // One second past the delay makes the payout due, but the sheet shows nothing new until the
    // refresh asks for it.
    sandbox->clock().advance(sandbox->settings().withdrawDelay + 1);
    click(sheet + u"content/view_detail/btn_refresh"_s);
    EXPECT_EQ(nextMessage(), u"Transferred to your account"_s);
    ASSERT_TRUE(waitFor([this] { return visible(sheet + u"content/view_detail/icon_success"_s); }));
    EXPECT_EQ(shown(sheet + u"content/view_detail/Text3"_s), text(u"text_Transfer_Complete"_s));
    EXPECT_FALSE(visible(sheet + u"content/view_detail/btn_refresh"_s));
    // The refresh also updates the row behind the sheet, which read as processing until now.
    EXPECT_EQ(
        rowOf(text(u"text_transaction_reason_302"_s)).child(u"text_amount"_s).text(), u"-₹100"_s);
}

// A payout the bank returns: the order shows as refunded, the amount comes back to the
// winnings as its own entry, and the balances are fetched again.
TEST_F(TransactionTest, ReturnedPayoutIsRefundedToTheWinnings)
{
    completeKyc();
    giveWinnings(50000);
    WithdrawModel request;
    request.amount = 150;
    request.mode = "UPI";
    // With this payee the sandbox ends in a returned transfer, where asha@okbank in seedLedger
    // ends in a paid one.
    request.vpa = "asha.bounce@okbank";
    request.holderName = request.bankAccount = request.ifsc = std::string();
    ASSERT_TRUE(runTask(WalletApi::withdraw(request)).value->succ);
    openWallet("transaction");
    ASSERT_TRUE(waitFor([this] { return rows().size() == 2; }));
    // The amount leaves the winnings when the withdrawal is requested, not when it settles: ₹500
    // less ₹150.
    EXPECT_EQ(shown(u"panel_root/panel_total/content/win/count"_s), u"₹350"_s);

    et::click(rowOf(text(u"text_transaction_reason_302"_s)));
    settle();
    sandbox->clock().advance(sandbox->settings().withdrawDelay + 1);
    click(sheet + u"content/view_detail/btn_refresh"_s);
    EXPECT_EQ(
        nextMessage(), u"The bank returned the transfer; the amount is back in your winnings"_s);
    ASSERT_TRUE(waitFor([this] { return !visible(sheet + u"content/view_detail/btn_refresh"_s); }));
    EXPECT_EQ(shown(sheet + u"content/view_detail/Text3"_s), text(u"text_Amount_Refunded"_s));
    // A refund counts as a finished order and shares its icon with a completed transfer, so the
    // text beside it tells the two apart.
    EXPECT_TRUE(visible(sheet + u"content/view_detail/icon_success"_s));
    // The whole amount came back: no commission, tax or payout rows are left to mislead.
    const auto labels = node(sheet + u"content/bg"_s).children();
    for (size_t i = 6; i < 9; ++i)
        EXPECT_FALSE(labels[i].isVisible()) << i;
    EXPECT_TRUE(labels[4].isVisible() && labels[5].isVisible());
    // ₹350 plus the returned ₹150; no search has been made yet, so the refresh itself has to bring
    // the new balance.
    EXPECT_TRUE(waitFor(
        [this] { return shown(u"panel_root/panel_total/content/win/count"_s) == u"₹500"_s; }));
    EXPECT_EQ(backendProfile().at("winnings").get<double>(), 50000);
    // A returned payout no longer counts towards the withdrawn total.
    EXPECT_EQ(backendProfile().at("total_withdraw").get<double>(), 0);

    // The refund is an entry of its own, so it takes a new search to list it beside the win and
    // the withdrawal.
    click(sheet + u"bg/top/close"_s);
    click(page + u"conditions/search"_s);
    ASSERT_TRUE(waitFor([this] { return rows().size() == 3; }));
    EXPECT_EQ(
        rowOf(text(u"text_transaction_reason_301"_s)).child(u"text_amount"_s).text(), u"+₹150"_s);
    // Settled once: asking again changes nothing.
    runTask(WalletApi::getTransactionList(0));
    // A second refund would make this 65000.
    EXPECT_EQ(backendProfile().at("winnings").get<double>(), 50000);
}

namespace {

// labelKey names the text that the sheet puts in front of the account.
struct PayeeCase {
    const char* name;
    const char* mode;
    const char* account;
    const char* labelKey;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in PayeeCase's namespace;
// without it a failing case would be printed as raw bytes.
void PrintTo(const PayeeCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture already derives from a test class, so the parameter comes in through
// WithParamInterface and not TestWithParam, which would bring a second test base.
class WithdrawalPayee : public TransactionTest, public ::testing::WithParamInterface<PayeeCase> { };

} // namespace

// The sheet names where a withdrawal went by its mode: a UPI ID is not a bank account.
TEST_P(WithdrawalPayee, SheetNamesTheAccountByItsKind)
{
    const PayeeCase& c = GetParam();
    completeKyc();
    giveWinnings(50000);
    WithdrawModel request;
    request.amount = 100;
    request.mode = c.mode;
    // The three fields start empty for each mode, and the BANK branch then fills them in.
    request.holderName = request.bankAccount = request.ifsc = std::string();
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (c.mode == std::string("BANK")) {
        request.bankAccount = c.account;
        request.ifsc = "HDFC0001234";
        request.holderName = "Asha Rao";
    } else if (c.mode == std::string("PAYTM")) {
        request.paytm = c.account;
    } else {
        request.vpa = c.account;
    }
    const auto sent = runTask(WalletApi::withdraw(request));
    ASSERT_TRUE(sent.value && sent.value->succ) << (sent.value ? sent.value->msg : "no reply");
    openWallet("transaction");
    // One row is the winnings given above, the other is the withdrawal.
    ASSERT_TRUE(waitFor([this] { return rows().size() == 2; }));
    et::click(rowOf(text(u"text_transaction_reason_302"_s)));
    settle();
    EXPECT_EQ(node(sheet + u"content/bg"_s).children()[5].child(u"value"_s).text(),
        text(QString::fromLatin1(c.labelKey)) + QString::fromLatin1(c.account));
}

INSTANTIATE_TEST_SUITE_P(Modes, WithdrawalPayee,
    ::testing::Values(PayeeCase { "bank", "BANK", "501004455667788", "text_Bank_Account" },
        PayeeCase { "upi", "UPI", "asha-rao@okbank", "text_UPI_Account" },
        PayeeCase { "paytm", "PAYTM", "9812345678", "text_Paytm_Wallet" }),
    [](const auto& info) { return std::string(info.param.name); });
