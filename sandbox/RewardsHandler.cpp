/*
 * Connects the inbox and activity operations to REST routes and words the reply's message. Each
 * route requires a signed-in player and passes the uid to Inbox or Activities, which do the work.
 * The two POST paths are among those RequestOnce covers, so a repeated request id gets the first
 * outcome, message included.
 */
#include "sandbox/RewardsHandler.h"

#include "sandbox/Activities.h"
#include "sandbox/ApiError.h"
#include "sandbox/Inbox.h"
#include "sandbox/RestApi.h"

#include <cstdio>

namespace {

// As the app writes money: paise only when there are any (₹25, ₹2.50).
std::string rupees(std::int64_t paise)
{
    char text[48];
    // 2500 paise give ₹25 and 250 give ₹2.50; the two-digit padding makes 205 come out as ₹2.05,
    // not ₹2.5.
    if (paise % 100 == 0)
        std::snprintf(text, sizeof text, "₹%lld", static_cast<long long>(paise / 100));
    else
        std::snprintf(text, sizeof text, "₹%lld.%02lld", static_cast<long long>(paise / 100),
            static_cast<long long>(paise % 100));
    return text;
}

} // namespace

RewardsHandler::RewardsHandler(Inbox& inbox, Activities& activities)
    : _inbox(inbox)
    , _activities(activities)
{
}

void RewardsHandler::install(RestApi& api)
{
    using Access = RestApi::Access;

    // The route lambdas capture this, so the handler must outlive the routes.
    api.get(
        "email/messages", Access::Player, [this](ApiRequest& r) { return _inbox.list(r.uid()); });

    api.post("email/status/update", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
        const std::string id = r.bodyText("messageId", std::nullopt, 64);
        // The stored kind decides what opening does; the one sent is only checked for form.
        r.bodyInt("messageType");
        const Inbox::Opened opened = _inbox.open(r.uid(), id);
        r.setMessage(opened.reward > 0 ? "You received a bonus of " + rupees(opened.reward)
                                       : "Message read");
        return { { "messageId", id }, { "reward", opened.reward } };
    });

    api.post("activities/collect", Access::Player, [this](ApiRequest& r) {
        const std::int64_t id = r.bodyInt("activityId");
        // The comparison is made on 64 bits, so the later narrowing to int cannot change the id.
        if (id != Activities::DailyBonus)
            throw ApiError(ApiError::Kind::NotFound, "Unknown activity");
        nlohmann::json result = _activities.collect(r.uid(), int(id));
        r.setMessage("You received a bonus of " + rupees(result["coin"].get<std::int64_t>()));
        return result;
    });
}
