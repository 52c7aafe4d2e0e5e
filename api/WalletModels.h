#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// A payment order. Amounts are in whole rupees.
struct IOrderModel {
    std::int32_t type = 0; // 1 deposit, 2 withdrawal
    std::int32_t status = 0; // 0 pending, 1 successful, 2 failed, 3 refunded
    std::string status_msg;
    double amount = 0;
    double tax_amount = 0;
    double commission = 0;
    std::string mobile_no;
    std::string email_addr;
    std::string pay_account;
    std::int32_t created_at = 0;
};

// One ledger entry. Balance changes are whole paise.
struct ITransactionModel {
    std::string transaction_id;
    std::int32_t reason = 0;
    std::int64_t deposit = 0;
    std::int64_t winnings = 0;
    std::int64_t bonus = 0;
    nlohmann::json source_id;
    std::int64_t created_at = 0;
    std::optional<IOrderModel> order;
    std::string link;
};

// A withdrawal request. Fields that do not belong to the mode stay empty; a field never set
// is sent as JSON null.
struct WithdrawModel {
    std::int32_t amount = 0; // rupees
    std::optional<std::string> mode; // "BANK", "PAYTM" or "UPI"
    std::optional<std::string> paytm;
    std::optional<std::string> vpa;
    std::optional<std::string> holderName;
    std::optional<std::string> bankAccount;
    std::optional<std::string> ifsc;

    bool operator==(const WithdrawModel&) const = default;
};

struct RechargeLink {
    std::string transactionId;
    std::string link;
};

struct VerifyMobileNo {
    std::string mobileNo;
};

struct SendMobilePin {
    std::string pinId;
};

void readJson(const nlohmann::json& json, IOrderModel& out);
void readJson(const nlohmann::json& json, ITransactionModel& out);
void readJson(const nlohmann::json& json, RechargeLink& out);
void readJson(const nlohmann::json& json, VerifyMobileNo& out);
void readJson(const nlohmann::json& json, SendMobilePin& out);
