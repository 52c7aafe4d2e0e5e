#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <string>

// A TCP relay on 127.0.0.1 (port 0) in front of a real HTTP server that misbehaves on request:
// the next request whose bytes contain a marker gets the chosen fault, everything else passes
// through untouched. Faults are those of a bad network or a failing server.
class ChaosRelay : public QObject {
    Q_OBJECT
public:
    enum class Fault {
        LoseReply, // the request reaches the server; the connection closes before any reply byte
        Reset, // the connection is reset as the request arrives; the server never sees it
        Slow, // the reply is held back for `ms`, then passed on
        Trickle, // the reply is passed on one byte every `ms`
        ServerError, // the relay answers 500 with an HTML page; the server never sees it
    };

    explicit ChaosRelay(quint16 upstreamPort);

    std::string origin() const;
    // The next request containing `marker` (a path, say) gets `fault`; `times` requests in all.
    void arm(QByteArray marker, Fault fault, int ms = 0, int times = 1);
    void disarm() { _times = 0; }
    // Every request's bytes as relayed or refused, to count what reached the server.
    int seen(const QByteArray& marker) const { return int(_seen.count(marker)); }
    // Connections accepted so far.
    int connections() const { return _accepted; }

private:
    void accept();
    void relay(QTcpSocket* client);

    QTcpServer _server;
    quint16 _upstreamPort;
    QByteArray _marker;
    Fault _fault = Fault::LoseReply;
    int _ms = 0;
    int _times = 0;
    QByteArray _seen;
    int _accepted = 0;
};
