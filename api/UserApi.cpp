/*
 * Carries out the account operations by packing arguments into Params and awaiting a decoded
 * envelope. Plain operations go through request, while the two that can hand out a reward go
 * through requestOnce. getProfile and getMessage also store their payload in the static caches,
 * after the await, so a throwing request leaves them alone. Phone sign-in and password reset take
 * two steps: sendOtp yields a pinId, which goes back with the typed code.
 */
#include "api/UserApi.h"

#include "api/ApiRequest.h"
#include "core/Config.h"
#include "net/HttpUtils.h"

using api::request;
using api::requestOnce;

QCoro::Task<CommonResult<RefreshToken>> UserApi::mobileLogin(
    std::string account, std::string password)
{
    Params body { { "mobileNo", std::move(account) }, { "password", std::move(password) } };
    co_return co_await request<RefreshToken>("user/login/mobile", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<PinID>> UserApi::sendOtp(std::string phone)
{
    Params body { { "mobileNo", std::move(phone) } };
    co_return co_await request<PinID>("user/pin/send", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<PinLogin>> UserApi::pinLogin(
    std::string pincode, std::string passWord, std::string otp)
{
    // `otp` goes out as pinId and `pincode` as pinCode. All three arguments are strings, so a
    // swapped call still compiles.
    Params body { { "pinCode", std::move(pincode) }, { "pinId", std::move(otp) },
        { "password", std::move(passWord) } };
    co_return co_await request<PinLogin>("user/login/pin", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<ResetPassword>> UserApi::resetPassword(
    std::string pincode, std::string passWord, std::string otp)
{
    Params body { { "pinCode", std::move(pincode) }, { "pinId", std::move(otp) },
        { "password", std::move(passWord) } };
    co_return co_await request<ResetPassword>(
        "user/profile/password/reset", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<RefreshToken>> UserApi::refreshToken()
{
    co_return co_await request<RefreshToken>("user/token/refresh", "GET");
}

QCoro::Task<CommonResult<IUserModel>> UserApi::getProfile()
{
    auto result = co_await request<IUserModel>("user/profile/get", "GET");
    // A refusal keeps the last known profile; an accepted reply without a payload empties the
    // cache.
    if (result.succ)
        userProfileCache = result.data;
    co_return result;
}

QCoro::Task<CommonResult<nlohmann::json>> UserApi::readyPoint()
{
    co_return co_await request<nlohmann::json>("user/profile/rbi/update", "POST");
}

QCoro::Task<CommonResult<PinID>> UserApi::upName(std::string name)
{
    Params body { { "name", std::move(name) } };
    co_return co_await request<PinID>("user/profile/name/update", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<UploadImage>> UserApi::uploadImg(std::string img)
{
    Params body { { "img", std::move(img) } };
    co_return co_await request<UploadImage>("user/profile/img/upload", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<PinID>> UserApi::uploadPhoneInfo(std::string phoneInfo)
{
    Params body { { "phoneInfo", std::move(phoneInfo) } };
    co_return co_await request<PinID>("user/phone-info", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<nlohmann::json>> UserApi::updateRerrer(std::string data)
{
    Params body { { "campaignTag", std::move(data) } };
    co_return co_await request<nlohmann::json>("user/campaign_tag", "POST", std::nullopt, body);
}

// No request id is passed, so each call gets a fresh one: calling again is a new claim to the
// server, not a repeat of the first.
QCoro::Task<CommonResult<nlohmann::json>> UserApi::getReward(int activityId)
{
    Params body { { "activityId", std::int64_t { activityId } } };
    co_return co_await requestOnce<nlohmann::json>(
        "activities/collect", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<std::vector<MessageModel>>> UserApi::getMessage()
{
    auto result = co_await request<std::vector<MessageModel>>("email/messages", "GET");
    // No payload becomes an empty inbox, so readers of the cache need no check for a missing list.
    messageCache = result.data.value_or(std::vector<MessageModel> {});
    co_return result;
}

// Sent with requestOnce whatever the type, because updating a message of type 1 can bring its
// reward.
QCoro::Task<CommonResult<nlohmann::json>> UserApi::lookMessage(
    std::string messageId, int messageType)
{
    Params body { { "messageId", std::move(messageId) },
        { "messageType", std::int64_t { messageType } } };
    co_return co_await requestOnce<nlohmann::json>(
        "email/status/update", "POST", std::nullopt, body);
}

QCoro::Task<std::string> UserApi::getIp()
{
    // The key is a secret: sendRaw keeps the query out of its log line.
    Params key { { "key", Config::ipServiceKey } };
    // The query is built into the address here because sendRaw gets one finished string. Its reply
    // is returned as raw text, since it does not come in the CommonResult envelope.
    std::string url = Config::ipServiceHost + "/json/?fields=61439&" + HttpUtils::parseParams(key);
    co_return co_await HttpUtils::sendRaw(std::move(url));
}
