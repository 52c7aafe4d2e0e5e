#pragma once

#include "world/WorldLink.h"

namespace hub {
class HubConnection;
}

// The world's link over a real hub connection (WebSockets, JSON hub protocol).
class HubLink : public WorldLink {
    Q_OBJECT
public:
    HubLink(const QUrl& url, const hub::HubConnectionOptions& options);
    ~HubLink() override;

    // The factory of the app's own links.
    static std::unique_ptr<WorldLink> make(
        const QUrl& url, const hub::HubConnectionOptions& options);

    hub::HubConnectionState state() const override;
    QCoro::Task<void> start() override;
    QCoro::Task<void> stop() override;
    QCoro::Task<nlohmann::json> invoke(QString method, nlohmann::json arguments) override;
    void on(const QString& method, Handler handler) override;

private:
    // A child: it goes with the link.
    hub::HubConnection* _connection;
};
