/*
 * Relays bytes between each accepted client and a connection of its own to the target port, driven
 * by socket signals on the event loop. accept() builds a pair and wires both sockets to forward()
 * and drop(); cutAll() and stallAll() act on the pairs open at that moment.
 */
#include "tests/play/TcpProxy.h"

#include <QTcpSocket>
#include <algorithm>

TcpProxy::TcpProxy(quint16 targetPort)
    : _targetPort(targetPort)
{
    QObject::connect(&_server, &QTcpServer::newConnection, this, &TcpProxy::accept);
    _server.listen(QHostAddress::LocalHost, 0);
}

TcpProxy::~TcpProxy()
{
    // The sockets are children of this object and outlive _pairs, so their handlers must be
    // disconnected first.
    cutAll();
}

void TcpProxy::accept()
{
    while (QTcpSocket* client = _server.nextPendingConnection()) {
        ++_accepted;
        auto pair = std::make_unique<Pair>();
        // The handlers keep this pointer: the Pair stays at its heap address when _pairs grows.
        Pair* p = pair.get();
        p->client = client;
        p->server = new QTcpSocket(this);
        client->setParent(this);
        QObject::connect(
            client, &QTcpSocket::readyRead, this, [this, p] { forward(*p, p->client, p->server); });
        QObject::connect(p->server, &QTcpSocket::readyRead, this,
            [this, p] { forward(*p, p->server, p->client); });
        // Bytes the client sent before the server side is up wait in the client socket.
        QObject::connect(p->server, &QTcpSocket::connected, this,
            [this, p] { forward(*p, p->client, p->server); });
        QObject::connect(client, &QTcpSocket::disconnected, this, [this, p] { drop(p); });
        QObject::connect(p->server, &QTcpSocket::disconnected, this, [this, p] { drop(p); });
        p->server->connectToHost(QHostAddress::LocalHost, _targetPort);
        _pairs.push_back(std::move(pair));
    }
}

void TcpProxy::forward(Pair& pair, QTcpSocket* from, QTcpSocket* to)
{
    // A stalled pair keeps its bytes unread in the sockets: nothing ever arrives.
    if (pair.stalled || to->state() != QAbstractSocket::ConnectedState)
        return;
    to->write(from->readAll());
}

void TcpProxy::drop(Pair* pair)
{
    // The pointer is only compared until found, so a pair already dropped is harmless.
    const auto found = std::find_if(
        _pairs.begin(), _pairs.end(), [pair](const auto& p) { return p.get() == pair; });
    if (found == _pairs.end())
        return;
    auto owned = std::move(*found);
    _pairs.erase(found);
    for (QTcpSocket* socket : { owned->client, owned->server }) {
        // Disconnected first, because abort() can emit disconnected and re-enter drop();
        // deleteLater() because this may run inside the socket's own signal.
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void TcpProxy::cutAll()
{
    while (!_pairs.empty())
        drop(_pairs.back().get());
}

void TcpProxy::stallAll()
{
    // Both sockets stay open, so neither end is notified.
    for (const auto& pair : _pairs)
        pair->stalled = true;
}
