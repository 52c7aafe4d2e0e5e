#pragma once

#include "net/hub/Completion.h"
#include "world/WorldLink.h"

#include <QPointer>
#include <utility>
#include <vector>

class HubReplay;

// One recorded connection played back by a HubReplay: the app's operations go to the replay to
// be compared, and the recorded server side comes back through the deliveries below.
class ReplayLink : public WorldLink {
    Q_OBJECT
public:
    // Without a replay (it is gone) every operation fails.
    ReplayLink(HubReplay* replay, int number, const QUrl& url);
    // Operations still waiting fail.
    ~ReplayLink() override;

    hub::HubConnectionState state() const override { return _state; }
    QCoro::Task<void> start() override;
    QCoro::Task<void> stop() override;
    QCoro::Task<nlohmann::json> invoke(QString method, nlohmann::json arguments) override;
    void on(const QString& method, Handler handler) override;

    // --- the recorded server side
    void serverCall(const QString& method, const nlohmann::json& arguments);
    void started();
    void startFailed(const QString& error);
    void lost(const QString& error);
    void restored();
    void ended(const QString& error);
    void failed(const QString& error);

private:
    QPointer<HubReplay> _replay;
    int _number;
    QUrl _url;
    hub::HubConnectionState _state = hub::HubConnectionState::Initial;
    std::vector<std::pair<QString, Handler>> _handlers;
    hub::detail::Completion<hub::detail::Unit> _started;
    hub::detail::Completion<hub::detail::Unit> _stopped;
    std::vector<hub::detail::Completion<nlohmann::json>> _invocations;
};
