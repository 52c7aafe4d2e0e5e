#pragma once

#include "net/CommonResult.h"
#include "net/HttpUtils.h"

#include <QCoroTask>
#include <optional>
#include <string>

namespace api {

// One REST operation: send, then decode the envelope of payload T. Arguments are taken by
// value because they must outlive the suspension.
template <class T>
QCoro::Task<CommonResult<T>> request(std::string url, std::string method,
    std::optional<Params> query = std::nullopt, std::optional<Params> body = std::nullopt)
{
    const std::string text = co_await HttpUtils::Send(
        std::move(url), std::move(method), std::move(query), std::move(body));
    co_return CommonResult<T>::parse(text);
}

// A money-moving operation: sent with HttpUtils::SendOnce, so it is carried out at most once
// per request id (a fresh one when `requestId` is empty).
template <class T>
QCoro::Task<CommonResult<T>> requestOnce(std::string url, std::string method,
    std::optional<Params> query = std::nullopt, std::optional<Params> body = std::nullopt,
    std::string requestId = {})
{
    const std::string text = co_await HttpUtils::SendOnce(
        std::move(url), std::move(method), std::move(query), std::move(body), std::move(requestId));
    co_return CommonResult<T>::parse(text);
}

} // namespace api
