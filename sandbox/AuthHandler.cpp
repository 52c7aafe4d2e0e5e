/*
 * Serves the public account routes: sending a PIN, registering or resetting a password with it,
 * signing in by password, and refreshing a token. install() binds each route; those that hash are
 * coroutines, which suspend at the PasswordHasher and then write accounts, tokens and inbox. A PIN
 * flow spans two requests: the first returns a pinId, the second sends it back with the code and a
 * new password. The mobile number then comes from Pins::check(), not from the second request's
 * body. Refusals are thrown as ApiError, and the success message is set once the work is done.
 */
#include "sandbox/AuthHandler.h"

#include "sandbox/Accounts.h"
#include "sandbox/ApiError.h"
#include "sandbox/Inbox.h"
#include "sandbox/PasswordHasher.h"
#include "sandbox/Pins.h"
#include "sandbox/RestApi.h"
#include "sandbox/Tokens.h"

namespace {

constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 64;

std::string mobileFrom(const ApiRequest& r)
{
    // Without a fallback a missing number is refused here, before its form is checked.
    const std::string mobile = r.bodyText("mobileNo", std::nullopt, 32);
    if (!Accounts::isMobileNo(mobile))
        throw ApiError(ApiError::Kind::BadRequest, "Please enter a valid 10-digit mobile number");
    return mobile;
}

// Reads a password that is about to be stored. Both bounds are inclusive: lengths 6 and 64 pass, 5
// and 65 are refused. signIn() reads its password directly, so these bounds do not apply there.
std::string newPassword(const ApiRequest& r)
{
    // The read limit lies far above kMaxPassword, so a length of 65 still reaches the check below
    // and gets its specific message.
    const std::string password = r.bodySecret("password", 1024);
    if (password.size() < kMinPassword)
        throw ApiError(ApiError::Kind::BadRequest, "The password must have at least 6 characters");
    if (password.size() > kMaxPassword)
        throw ApiError(ApiError::Kind::BadRequest, "The password can have at most 64 characters");
    return password;
}

} // namespace

AuthHandler::AuthHandler(
    Accounts& accounts, Tokens& tokens, Pins& pins, Inbox& inbox, PasswordHasher& hasher)
    : _accounts(accounts)
    , _tokens(tokens)
    , _pins(pins)
    , _inbox(inbox)
    , _hasher(hasher)
{
}

// The lambdas capture this, so the handler must outlive every call the api makes to them.
void AuthHandler::install(RestApi& api)
{
    using Access = RestApi::Access;

    api.postAsync("user/login/mobile", Access::Public, [this](ApiRequest& r) { return signIn(r); });

    // Registration and reset both check for the same purpose, so a PIN sent here can serve either.
    api.post("user/pin/send", Access::Public, [this](ApiRequest& r) -> nlohmann::json {
        const std::string pinId = _pins.send(mobileFrom(r), Pins::Purpose::Account);
        r.setMessage("PIN sent");
        return { { "pinId", pinId } };
    });

    api.postAsync(
        "user/login/pin", Access::Public, [this](ApiRequest& r) { return registerPlayer(r); });

    api.postAsync("user/profile/password/reset", Access::Public,
        [this](ApiRequest& r) { return resetPassword(r); });

    // The route is public because the token in the header is judged here, by refresh(), which
    // yields the uid and the token to use from now on.
    api.get("user/token/refresh", Access::Public, [this](ApiRequest& r) -> nlohmann::json {
        const auto fresh = _tokens.refresh(r.header("x-access-token").toStdString());
        if (!fresh)
            throw ApiError(ApiError::Kind::Unauthorized,
                "Please sign in again: the session is missing or has expired");
        return { { "uid", fresh->first }, { "token", fresh->second } };
    });
}

// Each operation reads its request and checks what it can first, then waits for the hash, then
// stores everything at once: a refusal at any step leaves nothing behind.

QCoro::Task<nlohmann::json> AuthHandler::signIn(ApiRequest& r)
{
    const std::string mobile = mobileFrom(r);
    std::string password = r.bodySecret("password", 1024);
    const auto uid = _accounts.findByMobile(mobile);
    // A hash can be present only when uid is, so *uid is valid once the check below has passed.
    const auto hash = uid ? _accounts.passwordHash(*uid) : std::nullopt;
    // One answer for an unknown number and a wrong password.
    if (!hash || !co_await _hasher.matches(*hash, std::move(password)))
        throw ApiError(ApiError::Kind::Unauthorized, "Wrong mobile number or password");
    r.setMessage("Signed in");
    co_return nlohmann::json { { "uid", *uid }, { "token", _tokens.issue(*uid) } };
}

// Registration: the PIN proves the number, the password becomes the account's.
QCoro::Task<nlohmann::json> AuthHandler::registerPlayer(ApiRequest& r)
{
    std::string password = newPassword(r);
    const std::string pinCode = r.bodyText("pinCode", std::nullopt, 16);
    const std::string pinId = r.bodyText("pinId", std::nullopt, 64);
    // A long channel is cut to its first 64 characters, not refused.
    const std::string channel = r.header("channel").left(64).toStdString();
    const std::string mobile = _pins.check(pinId, pinCode, Pins::Purpose::Account);
    // Checked before hashing, so that a number already taken does not cost a password hash.
    if (_accounts.findByMobile(mobile))
        throw ApiError(ApiError::Kind::Conflict,
            "This mobile number is already registered. Please sign in or reset the password.");
    const std::string hash = co_await _hasher.hash(std::move(password));
    int uid = 0;
    std::string token;
    // uid and token are declared outside the callback because the reply needs them after use()
    // returns. The account is created first, since the welcome and the token both need its uid.
    _pins.use(pinId, [&] {
        uid = _accounts.createWithHash(mobile, hash, channel);
        _inbox.deliverWelcome(uid);
        token = _tokens.issue(uid);
    });
    r.setMessage("Welcome!");
    co_return nlohmann::json { { "uid", uid }, { "token", token } };
}

// Replaces the password of an existing account. The reply carries no token, so the player signs in
// afterwards with the new password.
QCoro::Task<nlohmann::json> AuthHandler::resetPassword(ApiRequest& r)
{
    std::string password = newPassword(r);
    const std::string pinCode = r.bodyText("pinCode", std::nullopt, 16);
    const std::string pinId = r.bodyText("pinId", std::nullopt, 64);
    const std::string mobile = _pins.check(pinId, pinCode, Pins::Purpose::Account);
    if (!_accounts.findByMobile(mobile))
        throw ApiError(ApiError::Kind::NotFound, "This mobile number is not registered");
    const std::string hash = co_await _hasher.hash(std::move(password));
    _pins.use(pinId, [&] {
        // Looked up again: the hash took a while.
        const auto uid = _accounts.findByMobile(mobile);
        // Throwing inside the callback leaves before the password or the sessions are touched.
        if (!uid)
            throw ApiError(ApiError::Kind::NotFound, "This mobile number is not registered");
        _accounts.setPasswordHash(*uid, hash);
        // A new password ends every session signed in with the old one.
        _tokens.revokeAll(*uid);
    });
    r.setMessage("Password changed");
    co_return nlohmann::json { { "mobileNo", mobile } };
}
