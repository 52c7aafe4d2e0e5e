#include "sandbox/AuthHandler.h"

#include "sandbox/Accounts.h"
#include "sandbox/ApiError.h"
#include "sandbox/Database.h"
#include "sandbox/DbTransaction.h"
#include "sandbox/Inbox.h"
#include "sandbox/Pins.h"
#include "sandbox/RestApi.h"
#include "sandbox/Tokens.h"

namespace {

constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 64;

std::string mobileFrom(const ApiRequest& r)
{
    const std::string mobile = r.bodyText("mobileNo", std::nullopt, 32);
    if (!Accounts::isMobileNo(mobile))
        throw ApiError(ApiError::Kind::BadRequest, "Please enter a valid 10-digit mobile number");
    return mobile;
}

std::string newPassword(const ApiRequest& r)
{
    const std::string password = r.bodySecret("password", 1024);
    if (password.size() < kMinPassword)
        throw ApiError(ApiError::Kind::BadRequest, "The password must have at least 6 characters");
    if (password.size() > kMaxPassword)
        throw ApiError(ApiError::Kind::BadRequest, "The password can have at most 64 characters");
    return password;
}

} // namespace

AuthHandler::AuthHandler(Database& db, Accounts& accounts, Tokens& tokens, Pins& pins, Inbox& inbox)
    : _db(db)
    , _accounts(accounts)
    , _tokens(tokens)
    , _pins(pins)
    , _inbox(inbox)
{
}

void AuthHandler::install(RestApi& api)
{
    using Access = RestApi::Access;

    api.post("user/login/mobile", Access::Public, [this](ApiRequest& r) -> nlohmann::json {
        const std::string mobile = mobileFrom(r);
        const std::string password = r.bodySecret("password", 1024);
        const auto uid = _accounts.findByMobile(mobile);
        // One answer for an unknown number and a wrong password.
        if (!uid || !_accounts.checkPassword(*uid, password))
            throw ApiError(ApiError::Kind::Unauthorized, "Wrong mobile number or password");
        r.setMessage("Signed in");
        return { { "uid", *uid }, { "token", _tokens.issue(*uid) } };
    });

    api.post("user/pin/send", Access::Public, [this](ApiRequest& r) -> nlohmann::json {
        const std::string pinId = _pins.send(mobileFrom(r), Pins::Purpose::Account);
        r.setMessage("PIN sent");
        return { { "pinId", pinId } };
    });

    // Registration: the PIN proves the number, the password becomes the account's.
    api.post("user/login/pin", Access::Public, [this](ApiRequest& r) -> nlohmann::json {
        const std::string password = newPassword(r);
        const std::string pinCode = r.bodyText("pinCode", std::nullopt, 16);
        const std::string pinId = r.bodyText("pinId", std::nullopt, 64);
        const std::string mobile = _pins.verify(pinId, pinCode, Pins::Purpose::Account);
        DbTransaction tx(_db.sql());
        const int uid
            = _accounts.create(mobile, password, r.header("channel").left(64).toStdString());
        _inbox.deliverWelcome(uid);
        const std::string token = _tokens.issue(uid);
        tx.commit();
        r.setMessage("Welcome!");
        return { { "uid", uid }, { "token", token } };
    });

    api.post(
        "user/profile/password/reset", Access::Public, [this](ApiRequest& r) -> nlohmann::json {
            const std::string password = newPassword(r);
            const std::string pinCode = r.bodyText("pinCode", std::nullopt, 16);
            const std::string pinId = r.bodyText("pinId", std::nullopt, 64);
            const std::string mobile = _pins.verify(pinId, pinCode, Pins::Purpose::Account);
            const auto uid = _accounts.findByMobile(mobile);
            if (!uid)
                throw ApiError(ApiError::Kind::NotFound, "This mobile number is not registered");
            _accounts.setPassword(*uid, password);
            // A new password ends every session signed in with the old one.
            _tokens.revokeAll(*uid);
            r.setMessage("Password changed");
            return { { "mobileNo", mobile } };
        });

    api.get("user/token/refresh", Access::Public, [this](ApiRequest& r) -> nlohmann::json {
        const auto fresh = _tokens.refresh(r.header("x-access-token").toStdString());
        if (!fresh)
            throw ApiError(ApiError::Kind::Unauthorized,
                "Please sign in again: the session is missing or has expired");
        return { { "uid", fresh->first }, { "token", fresh->second } };
    });
}
