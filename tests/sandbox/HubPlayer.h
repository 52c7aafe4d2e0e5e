#pragma once

#include "net/hub/HubConnection.h"

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// A player on the game hub through the project's own hub client: it records every server
// call ("create", "destroy", "modify", "trigger", "notify", "kick") and waits, bounded, for
// starts, completions and calls.
class HubPlayer {
public:
    using Json = nlohmann::json;

    struct Call {
        std::string method;
        Json arguments;
    };
    struct Outcome {
        bool finished = false;
        std::optional<Json> result; // set when the call succeeded
        std::string error; // the server's error text otherwise
    };

    explicit HubPlayer(const QString& origin);
    ~HubPlayer();

    bool start();
    Outcome invoke(const QString& method, Json arguments = Json::array());
    // invoke("login", [token]) answered 0.
    bool login(const std::string& token);
    void stop();

    const std::vector<Call>& calls() const { return _calls; }
    // Calls of `method` received so far.
    std::vector<Json> received(const std::string& method) const;
    // Waits until `count` calls of `method` have arrived.
    bool waitFor(const std::string& method, std::size_t count, int timeoutMs = 5000) const;
    hub::HubConnection& connection() { return *_hub; }

private:
    std::unique_ptr<hub::HubConnection> _hub;
    std::vector<Call> _calls;
};
