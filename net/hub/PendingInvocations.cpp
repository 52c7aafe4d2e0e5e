/*
 * Pairs each call id with its completion, and takes the entry out of the map before settling it.
 */
#include "net/hub/PendingInvocations.h"

namespace hub {

std::pair<std::string, detail::Completion<nlohmann::json>> PendingInvocations::add()
{
    std::string id = std::to_string(_nextId++);
    detail::Completion<nlohmann::json> call;
    _calls.emplace(id, call);
    return { std::move(id), std::move(call) };
}

bool PendingInvocations::complete(
    const std::string& id, nlohmann::json result, const std::optional<std::string>& error)
{
    const auto found = _calls.find(id);
    if (found == _calls.end())
        return false;
    auto call = std::move(found->second);
    _calls.erase(found);
    if (error)
        call.reject(QString::fromStdString(*error));
    else
        call.resolve(std::move(result));
    return true;
}

void PendingInvocations::rejectAll(const QString& error)
{
    // The loop runs over a local map, so a call added while these are rejected lands in the
    // emptied `_calls` and stays pending.
    auto calls = std::move(_calls);
    _calls.clear();
    for (auto& [id, call] : calls)
        call.reject(error);
}

} // namespace hub
