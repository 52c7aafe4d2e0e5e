#include "sandbox/ConnectionGuard.h"

#include "sandbox/RestApi.h"

#include <QDebug>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// How long a refused connection's incoming bytes are read and thrown away before it is
// closed: closing with unread bytes resets the connection, and the client could lose the
// answer that explains the refusal.
constexpr std::chrono::milliseconds kLinger { 500 };

QByteArray answer(const RequestStream::Refusal& refusal, const QByteArray& path)
{
    const bool api = path.startsWith("/api/");
    const QByteArray body = api
        ? RestApi::envelope(false, 1001, refusal.status, nullptr, refusal.message.toStdString())
        : refusal.message + "\n";
    return "HTTP/1.1 " + QByteArray::number(refusal.status) + ' ' + refusal.reason
        + "\r\nContent-Type: " + (api ? "application/json" : "text/plain; charset=utf-8")
        + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body;
}

// Answers and closes: from now on the connection's bytes are read only to be dropped.
void closeWith(QTcpSocket* socket, const QByteArray& response)
{
    QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    QObject::connect(socket, &QIODevice::readyRead, socket, [socket] { socket->readAll(); });
    socket->readAll();
    socket->write(response);
    QTimer::singleShot(kLinger, socket, [socket] { socket->disconnectFromHost(); });
}

} // namespace

// The guard's watch over one connection, owned by its socket.
class GuardedConnection : public QObject {
public:
    GuardedConnection(QTcpSocket* socket, ConnectionGuard* guard)
        : QObject(socket)
        , _socket(socket)
        , _guard(guard)
        , _address(socket->peerAddress())
        , _stream(guard->_limits.request)
    {
        ++guard->_open[_address];
        _idle.setSingleShot(true);
        _idle.setInterval(guard->_limits.idleTimeout);
        connect(&_idle, &QTimer::timeout, this, &GuardedConnection::onIdle);
        _headDeadline.setSingleShot(true);
        _headDeadline.setInterval(guard->_limits.headTimeout);
        connect(&_headDeadline, &QTimer::timeout, this, &GuardedConnection::onHeadTooSlow);
        // Connected before the HTTP server sees the socket, so this runs before it reads.
        _reading = connect(socket, &QIODevice::readyRead, this, &GuardedConnection::onReadyRead);
        connect(socket, &QIODevice::bytesWritten, this, [this] {
            _answered = _stream.received();
            _idle.start();
            const int last = _stream.closeAfter();
            if (last > 0 && _answered >= last && _socket->bytesToWrite() == 0)
                _socket->disconnectFromHost();
        });
        _idle.start();
    }

    ~GuardedConnection() override
    {
        if (_guard)
            _guard->closed(_address);
    }

private:
    void onReadyRead()
    {
        _idle.start();
        const qint64 available = _socket->bytesAvailable();
        if (available <= 0)
            return;
        // Still called after an upgrade: the upgrade was refused and HTTP goes on.
        if (_stream.upgraded()) {
            _stream = RequestStream(_guard->_limits.request);
            _answered = 0;
        }
        if (auto refusal = _stream.take(_socket->peek(available))) {
            // The path is the client's: encoded, so that it cannot write lines of its own.
            const QByteArray path
                = QUrl::toPercentEncoding(QString::fromLatin1(_stream.path()), "/?&=");
            qInfo().noquote() << "sandbox: refused" << QString::fromLatin1(path) << "from"
                              << _address.toString() << "with" << refusal->status;
            _idle.stop();
            _headDeadline.stop();
            closeWith(_socket, answer(*refusal, _stream.path()));
            return;
        }
        if (!_stream.readingHead() || _stream.upgraded())
            _headDeadline.stop();
        else if (!_headDeadline.isActive())
            _headDeadline.start();
    }

    void onHeadTooSlow()
    {
        if (!_reading || _stream.upgraded() || !_stream.readingHead())
            return;
        qInfo().noquote() << "sandbox: a request head from" << _address.toString()
                          << "took too long";
        _idle.stop();
        closeWith(_socket,
            answer({ 408, "Request Timeout", "The request's head took too long to arrive" },
                _stream.path()));
    }

    void onIdle()
    {
        // A WebSocket that took the socket cut every connection from it, this one's too; it
        // keeps its own time-outs.
        if (!_reading)
            return;
        // A request still waiting for its answer (a password check) is not idleness.
        if (_stream.received() > _answered) {
            _idle.start();
            return;
        }
        _socket->disconnectFromHost();
    }

    QTcpSocket* _socket;
    QPointer<ConnectionGuard> _guard;
    QHostAddress _address;
    RequestStream _stream;
    QTimer _idle;
    QTimer _headDeadline;
    QMetaObject::Connection _reading;
    int _answered = 0; // requests answered, as far as anything was written after them
};

ConnectionGuard::ConnectionGuard(const Limits& limits, QObject* parent)
    : QTcpServer(parent)
    , _limits(limits)
{
}

void ConnectionGuard::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (_open.value(socket->peerAddress()) >= _limits.maxPerAddress) {
        qInfo().noquote() << "sandbox: too many connections from"
                          << socket->peerAddress().toString();
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        closeWith(socket,
            answer(
                { 429, "Too Many Requests", "Too many open connections from this address" }, {}));
        return;
    }
    new GuardedConnection(socket, this);
    addPendingConnection(socket);
}

void ConnectionGuard::closed(const QHostAddress& address)
{
    const auto found = _open.find(address);
    if (found == _open.end())
        return;
    if (--*found <= 0)
        _open.erase(found);
}
