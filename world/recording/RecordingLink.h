#pragma once

#include "world/WorldLink.h"

#include <memory>

class HubRecorder;

// A link that passes everything through to another one and writes it to the recorder: the
// app's starts, invocations and stops, and the server's calls, completions and connection
// events, each as it is handled.
class RecordingLink : public WorldLink {
    Q_OBJECT
public:
    RecordingLink(
        std::unique_ptr<WorldLink> inner, std::shared_ptr<HubRecorder> recorder, const QUrl& url);
    ~RecordingLink() override;

    hub::HubConnectionState state() const override;
    QCoro::Task<void> start() override;
    QCoro::Task<void> stop() override;
    QCoro::Task<nlohmann::json> invoke(QString method, nlohmann::json arguments) override;
    void on(const QString& method, Handler handler) override;

private:
    void write(nlohmann::json record);

    std::unique_ptr<WorldLink> _inner;
    std::shared_ptr<HubRecorder> _recorder;
    QUrl _url;
    int _link;
};
