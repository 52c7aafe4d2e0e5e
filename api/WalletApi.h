#pragma once

#include "api/UserModels.h"
#include "api/WalletModels.h"
#include "net/CommonResult.h"

#include <QCoroTask>
#include <optional>
#include <string>
#include <vector>

// Money and identity operations and the process-wide KYC cache. A refused request comes back
// as data; a failed one throws and leaves the cache as it was. Order amounts are rupees.
class WalletApi {
public:
    WalletApi() = delete;

    // None means no KYC record is known (not verified). getKycdoc and verifyPanInfo store
    // whatever payload a reply carries (a refused one empties it); verifyAddressInfo stores
    // only an accepted one.
    static inline std::optional<IKycdocModel> userKycdocCache;

    // `targetApp` is not sent: the server picks the payment page.
    static QCoro::Task<CommonResult<RechargeLink>> getRechargeLink(
        int amount, std::string targetApp);
    static QCoro::Task<CommonResult<std::vector<std::string>>> getWithdrawMethods();
    static QCoro::Task<CommonResult<std::vector<std::string>>> getRechargeMethods();
    // `requestId` names the request to the server: a retry with the same id is answered with
    // the first outcome instead of being booked again (a fresh id when empty).
    static QCoro::Task<CommonResult<ITransactionModel>> withdraw(
        WithdrawModel data, std::string requestId = {});
    static QCoro::Task<CommonResult<std::vector<ITransactionModel>>> getTransactionList(int filter);
    static QCoro::Task<CommonResult<ITransactionModel>> refreshRechargeStatus(
        std::string transactionId);
    static QCoro::Task<CommonResult<ITransactionModel>> refreshWithdrawStatus(
        std::string transactionId);
    // The payload is the invoice document's address. An undecodable reply is written to the
    // console before the error goes on.
    static QCoro::Task<CommonResult<std::string>> invoice();
    static QCoro::Task<CommonResult<IKycdocModel>> getKycdoc();
    static QCoro::Task<CommonResult<SendMobilePin>> sendMobilePin(std::string mobileNo);
    static QCoro::Task<CommonResult<VerifyMobileNo>> verifyMobileNo(
        std::string pinId, std::string pinCode);
    static QCoro::Task<CommonResult<nlohmann::json>> bindEmailAddress(std::string email);
    static QCoro::Task<CommonResult<IKycdocModel>> updatePanInfo(
        std::string fullName, std::string panNumber, std::string dob);
    static QCoro::Task<CommonResult<IKycdocModel>> verifyPanInfo();
    static QCoro::Task<CommonResult<IKycdocModel>> updateAddressInfo(
        int addressType, std::string addressId, std::string addressDetail, std::string state);
    static QCoro::Task<CommonResult<IKycdocModel>> verifyAddressInfo();
};
