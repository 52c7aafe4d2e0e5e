#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace hub {

// The client methods the server may call, by name. Names match ignoring ASCII case, as hub
// clients do.
class HandlerTable {
public:
    // Receives a server call's arguments, always a JSON array.
    using Handler = std::function<void(const nlohmann::json& arguments)>;
    using Handlers = std::shared_ptr<const std::vector<Handler>>;

    void add(const QString& method, Handler handler);
    void remove(const QString& method);
    // The handlers of `method` in the order they were added, or null. The list is a snapshot:
    // adding or removing during a dispatch leaves it as it was.
    Handlers find(const std::string& method) const;

private:
    static std::string folded(std::string name);

    std::unordered_map<std::string, Handlers> _handlers;
};

} // namespace hub
