#pragma once

#include "net/hub/Completion.h"

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace hub {

// The invocations waiting for their completion. Ids are the decimal texts of one counter that
// starts at "0" and goes on over reconnects.
class PendingInvocations {
public:
    // A fresh id and the completion its caller waits on.
    std::pair<std::string, detail::Completion<nlohmann::json>> add();
    // Settles the call with this id; false when there is none (it ended or never was).
    bool complete(
        const std::string& id, nlohmann::json result, const std::optional<std::string>& error);
    void rejectAll(const QString& error);

private:
    std::unordered_map<std::string, detail::Completion<nlohmann::json>> _calls;
    std::uint64_t _nextId = 0;
};

} // namespace hub
