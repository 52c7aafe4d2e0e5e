#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;

// Bounds one reply in time and size. The transfer time-out of a request restarts with every
// byte, so a server that trickles its reply would hold it forever: the deadline counts the whole
// transfer. A body larger than `maxBytes` (announced or received) aborts the reply as soon as
// it shows, so an oversized body is never held whole.
class ReplyLimits : public QObject {
    Q_OBJECT
public:
    enum class Breach { None, Deadline, TooLarge };

    ReplyLimits(QNetworkReply& reply, int deadlineMs, qint64 maxBytes);

    Breach breach() const { return _breach; }
    // Why the reply was cut, for an error message; empty when it was not.
    QString reason() const;

private:
    void checkSize();
    void cut(Breach breach);

    QNetworkReply& _reply;
    QTimer _deadline;
    int _deadlineMs;
    qint64 _maxBytes;
    Breach _breach = Breach::None;
};
