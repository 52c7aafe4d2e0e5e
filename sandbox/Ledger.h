#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class Clock;
class Database;
class DbTransaction;

// The money ledger: every balance change of a player is one entry (ITransactionModel), written
// in the same database transaction as the change. Deposit and withdrawal entries carry their
// payment order. Amounts of entries are paise; order amounts are rupees.
class Ledger {
public:
    // Entry kinds ("reason"): games 1xx, deposits and bonuses 2xx, withdrawals 3xx.
    enum Reason {
        PointsGame = 101,
        PoolGame = 102,
        DealsGame = 103,
        Deposit = 201,
        DailyBonus = 203,
        InboxReward = 204,
        WithdrawalRefund = 301,
        Withdrawal = 302,
    };
    enum OrderType { DepositOrder = 1, WithdrawalOrder = 2 };
    enum OrderStatus { Pending = 0, Successful = 1, Failed = 2, Refunded = 3 };

    struct Order {
        int type = DepositOrder;
        int status = Pending;
        std::string statusMsg;
        std::int64_t amount = 0; // rupees
        double taxAmount = 0;
        double commission = 0;
        std::string mobileNo;
        std::string payAccount;
        std::string payMode;
    };
    struct Entry {
        int uid = 0;
        int reason = 0;
        std::int64_t deposit = 0;
        std::int64_t winnings = 0;
        std::int64_t bonus = 0;
        std::optional<std::string> sourceId;
        std::optional<Order> order;
    };
    struct Stored {
        std::string id;
        Entry entry;
        std::int64_t createdAt = 0;
    };

    Ledger(Database& db, Clock& clock);

    // Writes the entry; with `apply` its amounts are also added to the player's balances (a
    // balance that would go below zero makes the whole write fail). Returns the entry's id.
    std::string record(const Entry& entry, bool apply);
    void applyBalances(int uid, std::int64_t deposit, std::int64_t winnings, std::int64_t bonus);

    // Adds to the amounts of an entry and to its player's balances in one transaction: a game's
    // payout joins the entry of its stake, so that the player sees one result per game.
    void amend(const std::string& id, std::int64_t deposit, std::int64_t winnings);

    std::optional<Stored> find(const std::string& id);
    // Rewrites the amounts and order status of an entry (settling a pending order).
    void settle(const std::string& id, std::int64_t deposit, std::int64_t bonus, int status,
        const std::string& statusMsg);

    // The entry as ITransactionModel; `origin` builds the payment link of a pending deposit.
    nlohmann::json toJson(const Stored& stored, const QString& origin) const;
    nlohmann::json toJson(const std::string& id, const QString& origin);
    // Newest first; filter 0 all, 1 games won, 2 games lost, 3 deposits and bonuses,
    // 4 withdrawals.
    nlohmann::json list(int uid, int filter, const QString& origin);

    // A transaction over the ledger's database, for writes that must land together.
    DbTransaction transaction();

    // A table stake's entry stays open until its game settles it, so that a sandbox stopped in
    // the middle of a game gives the stake back when it starts again. `deposit` and `winnings`
    // are what the stake took (negative, as in the entry).
    void openStake(
        const std::string& entryId, int uid, std::int64_t deposit, std::int64_t winnings);
    // The player's stakes are settled (paid out or lost).
    void closeStakes(int uid);
    // Gives back every stake still open, each in one transaction with the house's side of it;
    // returns how many.
    int refundOpenStakes();
    // The entry of one account for one game, and every entry of a game (its source).
    std::optional<std::string> findGameEntry(int uid, const std::string& sourceId);
    std::vector<Stored> gameEntries(const std::string& sourceId);
    // The database the ledger's accounts live in.
    Database& database() { return _db; }

    static std::string paymentPath(const std::string& id) { return "/pay/" + id; }

private:
    std::string newId(int reason) const;

    Database& _db;
    Clock& _clock;
};
