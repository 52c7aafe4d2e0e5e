#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// The player's profile. Money amounts are whole paise, exact at any size.
struct IUserModel {
    std::int32_t uid = 0;
    std::int32_t status = 0; // flag value 2 forbids deposits, 4 forbids withdrawals
    std::string username;
    std::string mobile_no;
    std::string email;
    std::string name;
    std::string img;
    std::int32_t gender = 0;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t exp_top = 0;
    std::int64_t deposit = 0;
    std::int64_t winnings = 0;
    std::int64_t cashback = 0;
    std::int64_t total_deposit = 0;
    std::int64_t total_withdraw = 0;
    std::int32_t withdraw_limit = 0;
    std::string current_state;
    std::string google_id;
    std::string facebook_id;
    std::int32_t created_at = 0;
    std::int32_t need_rbi = 0;
    std::string pay_mode;
    std::string rbi_mode;
    std::string freshChatTag;
    std::string tags;
};

// The KYC record. `status` (PAN) and `address_status` use the same codes: 0 nothing submitted,
// 101 under review, 200 verified, 201 details mismatched, anything else rejected.
struct IKycdocModel {
    std::int32_t status = 0;
    std::int32_t address_status = 0;
    std::string mobile_no;
    std::string email_addr;
    std::string pan_number;
    std::string pan_img;
    std::string aadhaar_number;
    std::string aadhaar_img;
    std::int32_t address_type = -1;
    std::string address_id;
    std::string address_img;
    std::string address_detail;
    std::string full_name;
    std::string dob;
    std::string state;
};

void readJson(const nlohmann::json& json, IUserModel& out);
void readJson(const nlohmann::json& json, IKycdocModel& out);
