#pragma once

#include <cstdint>

class Clock;
class Database;
class Ledger;

// Payouts the receiving bank sends back. In the sandbox a withdrawal to an account or UPI ID
// that contains "bounce" (any letter case) is returned when it falls due: its order becomes
// refunded (3) and its amount comes back to the winnings as a withdrawal refund entry (301),
// in one database transaction.
class PayoutReturns {
public:
    PayoutReturns(Database& db, Clock& clock, Ledger& ledger);

    // Returns the player's due payouts to such accounts: those created at or before `dueBy`.
    void refundDue(int uid, std::int64_t dueBy);

private:
    Database& _db;
    Clock& _clock;
    Ledger& _ledger;
};
