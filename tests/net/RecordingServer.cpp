#include "tests/net/RecordingServer.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <sys/socket.h>

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QList<QByteArray> RecordedRequest::headerNames() const
{
    QList<QByteArray> names;
    for (const auto& header : headers)
        names << header.first;
    return names;
}

RecordingServer::RecordingServer()
{
    if (!_server.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("cannot listen on 127.0.0.1");
    connect(&_server, &QTcpServer::newConnection, this, &RecordingServer::onNewConnection);
}

QByteArray RecordingServer::origin() const
{
    return "http://127.0.0.1:" + QByteArray::number(port());
}

bool RecordingServer::waitForRequests(int count, int timeoutMs)
{
    if (_requests.size() >= count)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &RecordingServer::requestRecorded, &loop, [&] {
        if (_requests.size() >= count)
            loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();
    return _requests.size() >= count;
}

void RecordingServer::reply(int index, const CannedReply& answer)
{
    if (QTcpSocket* socket = _sockets.value(index))
        this->answer(socket, answer);
}

void RecordingServer::onNewConnection()
{
    while (QTcpSocket* socket = _server.nextPendingConnection()) {
        _connections.append(Connection { socket, {} });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void RecordingServer::onReadyRead(QTcpSocket* socket)
{
    Connection* connection = nullptr;
    for (auto& candidate : _connections) {
        if (candidate.socket == socket)
            connection = &candidate;
    }
    if (!connection)
        return;
    connection->buffer += socket->readAll();

    const qsizetype headEnd = connection->buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    RecordedRequest request;
    const QList<QByteArray> lines = connection->buffer.left(headEnd).split('\n');
    request.requestLine = lines.value(0).trimmed();
    const QList<QByteArray> parts = request.requestLine.split(' ');
    request.method = parts.value(0);
    request.target = parts.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({ line.left(colon), line.mid(colon + 1).trimmed() });
    }
    const qsizetype length = request.header("Content-Length").toLongLong();
    if (connection->buffer.size() < headEnd + 4 + length)
        return;
    request.body = connection->buffer.mid(headEnd + 4, length);
    request.raw = connection->buffer.left(headEnd + 4 + length);
    connection->buffer.remove(0, request.raw.size());

    _requests.append(request);
    _sockets.append(socket);
    std::optional<CannedReply> answerNow;
    if (_responder)
        answerNow = _responder(request);
    if (answerNow)
        answer(socket, *answerNow);
    emit requestRecorded();
}

void RecordingServer::answer(QTcpSocket* socket, const CannedReply& reply)
{
    if (reply.delayMs > 0) {
        CannedReply now = reply;
        now.delayMs = 0;
        QTimer::singleShot(reply.delayMs, socket, [this, socket, now] { answer(socket, now); });
        return;
    }
    if (reply.reset) {
        // A zero linger time turns the close into a reset.
        const linger hard { 1, 0 };
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        socket->abort();
        return;
    }
    if (reply.drop) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Canned\r\n"
        + "Content-Type: application/json\r\n" + reply.headers;
    if (!reply.endless) {
        head += "Content-Length: "
            + QByteArray::number(reply.announcedLength.value_or(reply.body.size())) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    if (reply.endless) {
        socket->write(head);
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { pour(socket); });
        pour(socket);
        return;
    }
    if (reply.trickleMs > 0) {
        // The head at once, then the body byte by byte: every byte restarts a transfer time-out.
        socket->write(head);
        trickle(socket, reply.body, reply.trickleMs);
        return;
    }
    socket->write(head + reply.body);
    if (!reply.announcedLength)
        socket->disconnectFromHost();
}

void RecordingServer::trickle(QTcpSocket* socket, QByteArray bytes, int intervalMs)
{
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, bytes, sent] {
        if (*sent >= bytes.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(bytes.mid((*sent)++, 1));
    });
    timer->start(intervalMs);
}

void RecordingServer::pour(QTcpSocket* socket)
{
    // Keeps a little in the socket's queue: the body never ends while the client reads.
    static const QByteArray chunk(64 * 1024, 'x');
    while (socket->state() == QAbstractSocket::ConnectedState
        && socket->bytesToWrite() < 2 * chunk.size())
        socket->write(chunk);
}
