#pragma once

#include <QObject>
#include <QTcpServer>
#include <memory>
#include <vector>

class QTcpSocket;

// A TCP proxy on 127.0.0.1 (port 0) in front of a local server. It forwards both ways, and on
// request cuts every open connection (reset, as a lost network does) or stalls them (bytes are
// held both ways and never delivered, as a dead route does). Connections accepted after a cut
// or a stall are forwarded normally.
class TcpProxy : public QObject {
public:
    explicit TcpProxy(quint16 targetPort);
    ~TcpProxy() override;

    quint16 port() const { return _server.serverPort(); }
    // Connections accepted so far.
    int accepted() const { return _accepted; }
    void cutAll();
    void stallAll();

private:
    struct Pair {
        QTcpSocket* client = nullptr;
        QTcpSocket* server = nullptr;
        bool stalled = false;
    };

    void accept();
    void forward(Pair& pair, QTcpSocket* from, QTcpSocket* to);
    void drop(Pair* pair);

    quint16 _targetPort;
    QTcpServer _server;
    std::vector<std::unique_ptr<Pair>> _pairs;
    int _accepted = 0;
};
