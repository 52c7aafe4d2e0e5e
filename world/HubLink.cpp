/*
 * Hands a world link's calls on to a hub connection that the constructor creates as a Qt child.
 * The connection's reconnecting, reconnected, closed and errorOccurred signals are chained to the
 * link's own, so listeners deal with the link alone. The tasks of start, stop and invoke are the
 * connection's, so what they throw reaches whoever awaits the link.
 */
#include "world/HubLink.h"

#include "net/hub/HubConnection.h"

HubLink::HubLink(const QUrl& url, const hub::HubConnectionOptions& options)
    : _connection(new hub::HubConnection(url, options, this))
{
    connect(_connection, &hub::HubConnection::reconnecting, this, &WorldLink::reconnecting);
    connect(_connection, &hub::HubConnection::reconnected, this, &WorldLink::reconnected);
    connect(_connection, &hub::HubConnection::closed, this, &WorldLink::closed);
    connect(_connection, &hub::HubConnection::errorOccurred, this, &WorldLink::errorOccurred);
}

HubLink::~HubLink() = default;

std::unique_ptr<WorldLink> HubLink::make(const QUrl& url, const hub::HubConnectionOptions& options)
{
    return std::make_unique<HubLink>(url, options);
}

hub::HubConnectionState HubLink::state() const
{
    return _connection->state();
}

QCoro::Task<void> HubLink::start()
{
    return _connection->start();
}

QCoro::Task<void> HubLink::stop()
{
    return _connection->stop();
}

QCoro::Task<nlohmann::json> HubLink::invoke(QString method, nlohmann::json arguments)
{
    return _connection->invoke(std::move(method), std::move(arguments));
}

void HubLink::on(const QString& method, Handler handler)
{
    _connection->on(method, std::move(handler));
}
