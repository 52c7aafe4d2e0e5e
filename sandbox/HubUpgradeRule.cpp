#include "sandbox/HubUpgradeRule.h"

#include "sandbox/HttpRouter.h"

HubUpgradeRule::HubUpgradeRule(const QString& path, Accept accept, RouterHandler handler)
    : QHttpServerRouterRule(path, std::move(handler))
    , _accept(std::move(accept))
{
}

bool HubUpgradeRule::matches(
    const QHttpServerRequest& request, QRegularExpressionMatch* match) const
{
    if (!QHttpServerRouterRule::matches(request, match))
        return false;
    // Without "Connection: Upgrade" the HTTP server reads the request as a plain GET: taking
    // it here would answer nothing and hold its connection id.
    return HttpRouter::isWebSocketUpgrade(request) && _accept(request);
}
