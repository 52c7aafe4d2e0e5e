// Table stakes and a sandbox that stops in the middle of a game: a stake its game never settled
// is given back when the sandbox starts again on the same database; a settled one, whatever
// came back of it, is never paid twice.
#include "sandbox/Accounts.h"
#include "sandbox/GameServer.h"
#include "sandbox/Ledger.h"
#include "sandbox/Tokens.h"
#include "tests/sandbox/SandboxTestBase.h"

#include <SQLiteCpp/Database.h>

namespace {

struct StakeCase {
    const char* name;
    enum { Open, Forfeited, Credited } settlement;
    std::int64_t credited; // paid back or won, paise
    std::int64_t balanceAfterRestart;
};

class OpenStakesTest : public SandboxTestBase, public ::testing::WithParamInterface<StakeCase> {
protected:
    std::int64_t balance(int uid)
    {
        const auto account = _sandbox->accounts().find(uid);
        return account ? account->deposit + account->winnings : -1;
    }
};

constexpr std::int64_t kDeposit = 100000;
constexpr std::int64_t kStake = 400;

TEST_P(OpenStakesTest, ARestartRefundsOnlyStakesNoGameSettled)
{
    const StakeCase& c = GetParam();
    const int uid = _sandbox->tokens().resolve(signUp("919822500001")).value_or(0);
    ASSERT_NE(uid, 0);
    Ledger::Entry deposit;
    deposit.uid = uid;
    deposit.reason = Ledger::Deposit;
    deposit.deposit = kDeposit;
    _sandbox->ledger().record(deposit, true);

    LedgerWallet& wallet = _sandbox->battle().wallet();
    ASSERT_TRUE(wallet.debit(uid, false, kStake, Ledger::PointsGame, "game-1"));
    if (c.settlement == StakeCase::Forfeited)
        wallet.forfeit(uid, false, "game-1");
    else if (c.settlement == StakeCase::Credited)
        wallet.credit(uid, false, c.credited, Ledger::PointsGame, "game-1");

    restart(false);
    EXPECT_EQ(balance(uid), c.balanceAfterRestart);
    // Still one row for the game, and a second restart changes nothing more.
    const auto games = _sandbox->ledger().list(uid, 0, _sandbox->origin());
    EXPECT_EQ(std::count_if(games.begin(), games.end(),
                  [](const auto& e) { return e["reason"].template get<int>() < 200; }),
        1);
    restart(false);
    EXPECT_EQ(balance(uid), c.balanceAfterRestart);
}

// A database of the first schema (before stakes were kept open) is brought up to date in place.
TEST_F(OpenStakesTest, ADatabaseOfTheFirstSchemaKeepsItsAccountsAndGainsOpenStakes)
{
    const int uid = _sandbox->tokens().resolve(signUp("919822500002")).value_or(0);
    ASSERT_NE(uid, 0);
    _sandbox.reset();
    {
        SQLite::Database db(settings().db.toStdString(), SQLite::OPEN_READWRITE);
        db.exec("DROP TABLE open_stakes");
        db.exec("PRAGMA user_version = 1");
    }
    restart(false);
    EXPECT_EQ(balance(uid), 0);
    LedgerWallet& wallet = _sandbox->battle().wallet();
    EXPECT_FALSE(wallet.debit(uid, false, kStake, Ledger::PointsGame, "game-1")) << "no money";
    Ledger::Entry deposit;
    deposit.uid = uid;
    deposit.reason = Ledger::Deposit;
    deposit.deposit = kStake;
    _sandbox->ledger().record(deposit, true);
    EXPECT_TRUE(wallet.debit(uid, false, kStake, Ledger::PointsGame, "game-1"));
    restart(false);
    EXPECT_EQ(balance(uid), kStake);
}

INSTANTIATE_TEST_SUITE_P(Stakes, OpenStakesTest,
    ::testing::Values(StakeCase { "neverSettled", StakeCase::Open, 0, kDeposit },
        StakeCase { "lostInFull", StakeCase::Forfeited, 0, kDeposit - kStake },
        StakeCase { "partlyPaidBack", StakeCase::Credited, 300, kDeposit - 100 },
        StakeCase { "won", StakeCase::Credited, 900, kDeposit + 500 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
