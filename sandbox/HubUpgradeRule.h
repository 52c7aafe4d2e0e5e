#pragma once

#include <QHttpServerRouterRule>
#include <functional>

// A route that matches a WebSocket upgrade on its path only when `accept` says yes. QHttpServer
// hands every upgrade that some route matches to its WebSocket server (which always answers
// 101), so an upgrade to refuse must match no route: it then reaches the missing-request
// handler, which can answer it with a plain HTTP status.
class HubUpgradeRule : public QHttpServerRouterRule {
public:
    using Accept = std::function<bool(const QHttpServerRequest&)>;

    HubUpgradeRule(const QString& path, Accept accept, RouterHandler handler);

protected:
    bool matches(const QHttpServerRequest& request, QRegularExpressionMatch* match) const override;

private:
    Accept _accept;
};
