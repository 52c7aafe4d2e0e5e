#include "tests/net/HubPort.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocketServer>
#include <memory>
#include <optional>

namespace {

// The request's line and headers, once the head is whole.
std::optional<HttpRequestRecord> peekHead(QTcpSocket& socket, qsizetype& headSize)
{
    const QByteArray seen = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = seen.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    headSize = headEnd + 4;
    HttpRequestRecord request;
    const QList<QByteArray> lines = seen.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
    return request;
}

} // namespace

QByteArray HttpRequestRecord::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpRequestRecord::hasHeader(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void serveHubPort(QTcpServer& tcp, QWebSocketServer& ws, QObject& owner,
    std::function<void(QTcpSocket* socket, HttpRequestRecord request, qsizetype headSize)>
        onRequest)
{
    auto handle = std::make_shared<decltype(onRequest)>(std::move(onRequest));
    QObject::connect(&tcp, &QTcpServer::newConnection, &owner, [&tcp, &ws, &owner, handle] {
        while (QTcpSocket* socket = tcp.nextPendingConnection()) {
            socket->setParent(&owner);
            QObject::connect(socket, &QTcpSocket::readyRead, &owner, [&ws, &owner, socket, handle] {
                qsizetype headSize = 0;
                std::optional<HttpRequestRecord> request = peekHead(*socket, headSize);
                if (!request)
                    return;
                if (request->header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
                    socket->disconnect(&owner);
                    QObject::disconnect(
                        socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                    ws.handleConnection(socket);
                    return;
                }
                (*handle)(socket, std::move(*request), headSize);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}
