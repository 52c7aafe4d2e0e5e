#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Clock;
class Database;

// Player accounts: sign-in data (password kept as an Argon2id string), profile fields and the
// four balances in paise. Balance changes go through Ledger so that each one has its entry.
class Accounts {
public:
    struct Account {
        int uid = 0;
        std::string mobileNo;
        std::string name;
        int status = 0;
        std::int64_t deposit = 0;
        std::int64_t winnings = 0;
        std::int64_t cashback = 0;
        std::int64_t totalDeposit = 0;
        std::int64_t createdAt = 0;
    };
    enum class Field { Name, Img, Email, PhoneInfo, CampaignTag };

    Accounts(Database& db, Clock& clock, int withdrawLimit);

    // Creates an account with a random stock avatar and the password's Argon2id string
    // (PasswordHasher); refuses (Conflict) a number in use.
    int createWithHash(
        const std::string& mobileNo, const std::string& passwordHash, const std::string& channel);
    // The same, hashing `password` here on the calling thread (seeding, tests).
    int create(
        const std::string& mobileNo, const std::string& password, const std::string& channel);
    std::optional<int> findByMobile(const std::string& mobileNo);
    std::optional<Account> find(int uid);
    // The Argon2id string of the account's password.
    std::optional<std::string> passwordHash(int uid);
    void setPasswordHash(int uid, const std::string& passwordHash);
    void set(int uid, Field field, const std::string& value);
    void clearNeedRbi(int uid);

    // Withdrawals still allowed today (India time).
    int withdrawalsLeft(int uid);
    // The profile record (IUserModel); picture paths are made absolute against `origin`.
    nlohmann::json profile(int uid, const QString& origin);

    // "91" followed by a ten-digit Indian mobile number (first digit 6 to 9).
    static bool isMobileNo(const std::string& text);
    static std::string absoluteUrl(const std::string& stored, const QString& origin);

private:
    Database& _db;
    Clock& _clock;
    int _withdrawLimit;
};
