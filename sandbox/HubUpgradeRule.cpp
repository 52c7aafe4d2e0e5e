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
    return HttpRouter::headerValue(request, "upgrade").compare("websocket", Qt::CaseInsensitive)
        == 0
        && _accept(request);
}
