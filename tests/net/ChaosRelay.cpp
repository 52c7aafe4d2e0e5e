/*
 * Passes bytes between each accepted client and its own connection to the real server, and spoils
 * the exchange when a request contains the armed marker. The request side decides on the fault and
 * either answers at once or forwards; the reply side then drops, delays or slices what comes back.
 * Both sides share one Link per client, and everything runs on signals, so an event loop must be
 * running.
 */
#include "tests/net/ChaosRelay.h"

#include <QTimer>
#include <memory>
#include <stdexcept>
#include <sys/socket.h>

namespace {

// The option has to be set before abort(), which closes the descriptor.
void resetConnection(QTcpSocket* socket)
{
    // A zero linger time turns the close into a reset.
    const linger hard { 1, 0 };
    ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    socket->abort();
}

// The state of one client connection. Fault and time are copied from the relay, so a later arm()
// or disarm() does not alter a fault under way.
struct Link {
    bool faulted = false;
    ChaosRelay::Fault fault = ChaosRelay::Fault::LoseReply;
    int ms = 0;
    QByteArray pending; // reply bytes not yet passed on (Trickle)
    QTimer* timer = nullptr;
};

} // namespace

ChaosRelay::ChaosRelay(quint16 upstreamPort)
    : _upstreamPort(upstreamPort)
{
    // Port 0 lets the system choose a free one, which origin() then reports.
    if (!_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("cannot listen on 127.0.0.1");
    connect(&_server, &QTcpServer::newConnection, this, &ChaosRelay::accept);
}

std::string ChaosRelay::origin() const
{
    return "http://127.0.0.1:" + std::to_string(_server.serverPort());
}

void ChaosRelay::arm(QByteArray marker, Fault fault, int ms, int times)
{
    _marker = std::move(marker);
    _fault = fault;
    _ms = ms;
    _times = times;
}

void ChaosRelay::accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* client = _server.nextPendingConnection()) {
        ++_accepted;
        relay(client);
    }
}

void ChaosRelay::relay(QTcpSocket* client)
{
    // A child of the client, so both sockets go together. Bytes written before the connection is
    // up are buffered by Qt.
    auto* upstream = new QTcpSocket(client);
    upstream->connectToHost(QHostAddress::LocalHost, _upstreamPort);
    auto link = std::make_shared<Link>();

    connect(client, &QTcpSocket::readyRead, client, [this, client, upstream, link] {
        const QByteArray bytes = client->readAll();
        _seen += bytes;
        if (!link->faulted && _times > 0 && bytes.contains(_marker)) {
            --_times;
            link->faulted = true;
            link->fault = _fault;
            link->ms = _ms;
            if (_fault == Fault::Reset) {
                // Returning here skips the write to the server below.
                resetConnection(client);
                return;
            }
            if (_fault == Fault::ServerError) {
                const QByteArray page = "<html><body>Internal Server Error</body></html>";
                client->write("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/html\r\n"
                              "Content-Length: "
                    + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
                client->disconnectFromHost();
                return;
            }
        }
        upstream->write(bytes);
    });

    connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, link] {
        const QByteArray bytes = upstream->readAll();
        if (!link->faulted) {
            client->write(bytes);
            return;
        }
        switch (link->fault) {
        case Fault::LoseReply:
            client->abort();
            return;
        case Fault::Slow:
            // With the client as context, the delayed write is dropped if the client is gone by
            // then.
            QTimer::singleShot(link->ms, client, [client, bytes] { client->write(bytes); });
            return;
        case Fault::Trickle:
            link->pending += bytes;
            if (!link->timer) {
                link->timer = new QTimer(client);
                QObject::connect(link->timer, &QTimer::timeout, client, [client, link] {
                    // The timer keeps running on an empty buffer, as more of the reply may still
                    // arrive.
                    if (link->pending.isEmpty())
                        return;
                    client->write(link->pending.left(1));
                    link->pending.remove(0, 1);
                });
                link->timer->start(link->ms);
            }
            return;
        case Fault::Reset:
        case Fault::ServerError:
            return;
        }
    });

    // The server's close reaches the client once what it sent has been passed on.
    connect(upstream, &QTcpSocket::disconnected, client, [client, link] {
        // Slow and Trickle are left out because closing now would cut off the bytes still held
        // back.
        if (!link->faulted || link->fault == Fault::LoseReply)
            client->disconnectFromHost();
    });
    // Deletion is deferred since abort() can emit this signal from inside the client's own
    // readyRead handler.
    connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
}
