#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// Payloads of the account operations and the location records of the start-up.

struct RefreshToken {
    std::int32_t uid = 0;
    std::string token;
};

struct PinID {
    std::string pinId;
};

struct PinLogin {
    std::string token;
};

struct ResetPassword {
    std::string mobileNo;
};

struct UploadImage {
    std::string img;
};

// The geolocation reply; "success" in `status` marks a usable answer.
struct Address {
    std::string status;
    std::string country;
    std::string regionName;
    std::string city;
};

// The cleaned location (lower case, no spaces) kept by the start-up.
struct UserAdd {
    std::string country;
    std::string region;
    std::string city;
};

// One entry of the stored login history.
struct LoginHistoryInfo {
    std::string type;
    std::string token;
    std::string imgUrl;
};

void readJson(const nlohmann::json& json, RefreshToken& out);
void readJson(const nlohmann::json& json, PinID& out);
void readJson(const nlohmann::json& json, PinLogin& out);
void readJson(const nlohmann::json& json, ResetPassword& out);
void readJson(const nlohmann::json& json, UploadImage& out);
void readJson(const nlohmann::json& json, Address& out);
void readJson(const nlohmann::json& json, LoginHistoryInfo& out);
