/*
 * Maps folded method names to shared handler lists that are replaced, not changed, when a handler
 * is added.
 */
#include "net/hub/HandlerTable.h"

namespace hub {

void HandlerTable::add(const QString& method, Handler handler)
{
    // Copy on write, so that a dispatch in progress keeps the list it started with.
    auto& handlers = _handlers[folded(method.toStdString())];
    auto next = handlers ? std::make_shared<std::vector<Handler>>(*handlers)
                         : std::make_shared<std::vector<Handler>>();
    next->push_back(std::move(handler));
    handlers = std::move(next);
}

void HandlerTable::remove(const QString& method)
{
    // Drops all handlers of the name at once; a list already handed out by find stays alive with
    // its holder.
    _handlers.erase(folded(method.toStdString()));
}

HandlerTable::Handlers HandlerTable::find(const std::string& method) const
{
    const auto found = _handlers.find(folded(method));
    return found == _handlers.end() ? nullptr : found->second;
}

std::string HandlerTable::folded(std::string name)
{
    // Only A to Z change, whatever the locale: "OnDeal" and "ondeal" share a key, and UTF-8 bytes
    // pass untouched.
    for (char& ch : name) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return name;
}

} // namespace hub
