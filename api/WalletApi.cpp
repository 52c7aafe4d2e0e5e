/*
 * Carries out the wallet and KYC operations: each packs its arguments into a query or a body and
 * awaits the decoded reply. Creating a recharge link and withdrawing go through requestOnce
 * because they concern money; the reads, status refreshes and KYC steps use request. getKycdoc,
 * verifyPanInfo and verifyAddressInfo share userKycdocCache and replace it only after an accepted
 * reply. The two update calls return a record without storing it, so the cache shows their effect
 * only after one of those three has run.
 */
#include "api/WalletApi.h"

#include "api/ApiRequest.h"

#include <QDebug>

using api::request;
using api::requestOnce;

namespace {

// Keeps "never set" apart from "set to empty": an unset field becomes monostate, which is sent as
// JSON null, while an empty string stays an empty string.
ParamValue text(const std::optional<std::string>& value)
{
    if (value)
        return *value;
    return std::monostate {};
}

} // namespace

// A GET, yet sent with requestOnce. No id is passed on, so every call counts as a new request.
QCoro::Task<CommonResult<RechargeLink>> WalletApi::getRechargeLink(int amount, std::string)
{
    Params query { { "amount", std::int64_t { amount } }, { "mode", "" } };
    co_return co_await requestOnce<RechargeLink>("order/recharge/web/link/get", "GET", query);
}

QCoro::Task<CommonResult<std::vector<std::string>>> WalletApi::getWithdrawMethods()
{
    co_return co_await request<std::vector<std::string>>("wallet/withdraw/mode/list/get", "GET");
}

QCoro::Task<CommonResult<std::vector<std::string>>> WalletApi::getRechargeMethods()
{
    co_return co_await request<std::vector<std::string>>("wallet/recharge/mode/list/get", "GET");
}

// The id reaches requestOnce unchanged. A caller that retries after an exception must pass the id
// of the first attempt; with an empty one the retry gets a fresh id and can be booked as a second
// withdrawal.
QCoro::Task<CommonResult<ITransactionModel>> WalletApi::withdraw(
    WithdrawModel data, std::string requestId)
{
    // All seven members are sent whatever the mode. A UPI withdrawal of 500 with only `mode` and
    // `vpa` set sends amount 500, mode "UPI", the vpa, and null for the other four.
    Params body { { "amount", std::int64_t { data.amount } }, { "mode", text(data.mode) },
        { "paytm", text(data.paytm) }, { "vpa", text(data.vpa) },
        { "holderName", text(data.holderName) }, { "bankAccount", text(data.bankAccount) },
        { "ifsc", text(data.ifsc) } };
    co_return co_await requestOnce<ITransactionModel>(
        "wallet/withdraw/process", "POST", std::nullopt, body, std::move(requestId));
}

QCoro::Task<CommonResult<std::vector<ITransactionModel>>> WalletApi::getTransactionList(int filter)
{
    Params query { { "filter", std::int64_t { filter } } };
    co_return co_await request<std::vector<ITransactionModel>>(
        "transaction/list/get", "GET", query);
}

QCoro::Task<CommonResult<ITransactionModel>> WalletApi::refreshRechargeStatus(
    std::string transactionId)
{
    Params query { { "transactionId", std::move(transactionId) } };
    co_return co_await request<ITransactionModel>("order/recharge/status/refresh", "GET", query);
}

QCoro::Task<CommonResult<ITransactionModel>> WalletApi::refreshWithdrawStatus(
    std::string transactionId)
{
    Params query { { "transactionId", std::move(transactionId) } };
    co_return co_await request<ITransactionModel>("order/withdraw/status/refresh", "GET", query);
}

QCoro::Task<CommonResult<std::string>> WalletApi::invoice()
{
    // Calls Send directly instead of request, so that only decoding sits inside the try: a failed
    // send passes on without this log line.
    const std::string text = co_await HttpUtils::Send("wallet/invoices", "POST");
    try {
        co_return CommonResult<std::string>::parse(text);
    } catch (const std::exception& error) {
        qWarning().noquote() << "invoice:" << QString::fromUtf8(error.what());
        // A bare throw passes on the same exception object, so callers can still catch its real
        // type.
        throw;
    }
}

QCoro::Task<CommonResult<IKycdocModel>> WalletApi::getKycdoc()
{
    auto result = co_await request<IKycdocModel>("user/doc/kyc/get", "GET");
    // A refused read says nothing about the record: the last one known stays.
    if (result.succ)
        userKycdocCache = result.data;
    co_return result;
}

QCoro::Task<CommonResult<SendMobilePin>> WalletApi::sendMobilePin(std::string mobileNo)
{
    Params query { { "mobileNo", std::move(mobileNo) } };
    co_return co_await request<SendMobilePin>("user/doc/kyc/mobile/pin/send", "GET", query);
}

// Uses the same path as getKycdoc but decodes only the number, so it leaves userKycdocCache alone.
QCoro::Task<CommonResult<VerifyMobileNo>> WalletApi::verifyMobileNo(
    std::string pinId, std::string pinCode)
{
    // The server checks the PIN on the KYC read and answers with the verified number.
    Params query { { "pinId", std::move(pinId) }, { "pinCode", std::move(pinCode) } };
    co_return co_await request<VerifyMobileNo>("user/doc/kyc/get", "GET", query);
}

QCoro::Task<CommonResult<nlohmann::json>> WalletApi::bindEmailAddress(std::string email)
{
    Params query { { "email", std::move(email) } };
    co_return co_await request<nlohmann::json>("user/doc/kyc/email/bind", "GET", query);
}

QCoro::Task<CommonResult<IKycdocModel>> WalletApi::updatePanInfo(
    std::string fullName, std::string panNumber, std::string dob)
{
    // The picture member is sent empty: this call carries only the typed details.
    Params body { { "panNumber", std::move(panNumber) }, { "fullName", std::move(fullName) },
        { "dob", std::move(dob) }, { "panImg", "" } };
    co_return co_await request<IKycdocModel>("user/doc/kyc/pan/update", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<IKycdocModel>> WalletApi::verifyPanInfo()
{
    auto result = co_await request<IKycdocModel>("user/doc/kyc/pan/verify", "GET");
    // An accepted reply without a payload empties the cache, which then reads as not verified.
    if (result.succ)
        userKycdocCache = result.data;
    co_return result;
}

QCoro::Task<CommonResult<IKycdocModel>> WalletApi::updateAddressInfo(
    int addressType, std::string addressId, std::string addressDetail, std::string state)
{
    Params body { { "addressType", std::int64_t { addressType } },
        { "addressId", std::move(addressId) }, { "addressDetail", std::move(addressDetail) },
        { "addressImg", "" }, { "state", std::move(state) } };
    co_return co_await request<IKycdocModel>(
        "user/doc/kyc/address/update", "POST", std::nullopt, body);
}

QCoro::Task<CommonResult<IKycdocModel>> WalletApi::verifyAddressInfo()
{
    auto result = co_await request<IKycdocModel>("user/doc/kyc/address/verify", "GET");
    // As with the PAN check, a refusal keeps the last known record.
    if (result.succ)
        userKycdocCache = result.data;
    co_return result;
}
