#pragma once

#include "sandbox/Ledger.h"

#include <cstdint>
#include <string>

class Accounts;
class Clock;
class Database;
class GameConfigStore;
class Kyc;

// Deposit and withdrawal orders. A deposit order waits for the payment page and then credits
// the deposit (less GST, plus the GST cash-back) and the bonus; a withdrawal debits the
// winnings at once, withholds tax and commission, and completes after the processing delay.
class Payments {
public:
    struct Rules {
        double taxRate = 0;
        double commissionRate = 0;
        int withdrawDelay = 0; // seconds
    };
    struct WithdrawRequest {
        std::int64_t amount = 0; // rupees
        std::string mode, paytm, vpa, holderName, bankAccount, ifsc;
    };

    static constexpr std::int64_t FirstDepositWindow = 30LL * 86400;

    Payments(Database& db, Clock& clock, Ledger& ledger, Accounts& accounts, Kyc& kyc,
        const GameConfigStore& config, Rules rules);

    // A pending deposit order of `amount` rupees; returns its id.
    std::string createDeposit(int uid, std::int64_t amount);
    // Pays or fails a pending deposit; refuses (Conflict) an order that is no longer pending.
    Ledger::Stored completeDeposit(const std::string& id, bool paid);
    std::string withdraw(int uid, const WithdrawRequest& request);

    // The player's own order of that type, with due withdrawals completed first.
    Ledger::Stored order(int uid, const std::string& id, int orderType);
    void settleWithdrawals(int uid);

private:
    Database& _db;
    Clock& _clock;
    Ledger& _ledger;
    Accounts& _accounts;
    Kyc& _kyc;
    const GameConfigStore& _config;
    Rules _rules;
};
