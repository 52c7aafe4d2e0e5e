#pragma once

#include "api/LobbyModels.h"
#include "api/UserModels.h"
#include "api/UserReplies.h"
#include "net/CommonResult.h"

#include <QCoroTask>
#include <optional>
#include <string>
#include <vector>

// Account operations and the process-wide profile, activity and inbox caches. A refused
// request (`succ` false) comes back as data; a failed one throws and leaves every cache as it
// was. Mobile numbers are "91" followed by ten digits.
class UserApi {
public:
    UserApi() = delete;

    // Replaced by getProfile only when accepted; also written by the lobby and local edits.
    static inline std::optional<IUserModel> userProfileCache;
    // Written by the lobby from the lobby information.
    static inline std::optional<std::vector<DailyActivity>> dailyActivity;
    // Replaced by every decoded getMessage reply, refused ones included (then empty).
    static inline std::vector<MessageModel> messageCache;

    static QCoro::Task<CommonResult<RefreshToken>> mobileLogin(
        std::string account, std::string password);
    static QCoro::Task<CommonResult<PinID>> sendOtp(std::string phone);
    // `pincode` is the code the player typed, `otp` the pinId of the earlier sendOtp reply.
    static QCoro::Task<CommonResult<PinLogin>> pinLogin(
        std::string pincode, std::string passWord, std::string otp);
    static QCoro::Task<CommonResult<ResetPassword>> resetPassword(
        std::string pincode, std::string passWord, std::string otp);
    static QCoro::Task<CommonResult<RefreshToken>> refreshToken();
    static QCoro::Task<CommonResult<IUserModel>> getProfile();
    static QCoro::Task<CommonResult<nlohmann::json>> readyPoint();
    static QCoro::Task<CommonResult<PinID>> upName(std::string name);
    static QCoro::Task<CommonResult<UploadImage>> uploadImg(std::string img);
    static QCoro::Task<CommonResult<PinID>> uploadPhoneInfo(std::string phoneInfo);
    static QCoro::Task<CommonResult<nlohmann::json>> updateRerrer(std::string data);
    static QCoro::Task<CommonResult<nlohmann::json>> getReward(int activityId);
    static QCoro::Task<CommonResult<std::vector<MessageModel>>> getMessage();
    static QCoro::Task<CommonResult<nlohmann::json>> lookMessage(
        std::string messageId, int messageType);

    // The geolocation reply text, "" when the lookup failed. Never throws.
    static QCoro::Task<std::string> getIp();
};
