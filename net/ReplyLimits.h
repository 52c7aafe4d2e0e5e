#pragma once

#include <QNetworkReply>
#include <QString>
#include <QTimer>

// Bounds one reply in time and size. A transfer time-out restarts with every byte, so a server
// that trickles its reply would hold it forever: the deadline counts the whole transfer. A body
// larger than `maxBytes` (announced or received) aborts the reply as soon as it shows, so an
// oversized body is never held whole. Lives no longer than the reply; header-only so that every
// client of the network (REST, hub negotiation, pictures) can use it.
class ReplyLimits {
public:
    enum class Breach { None, Deadline, TooLarge };

    ReplyLimits(QNetworkReply& reply, int deadlineMs, qint64 maxBytes)
        : _reply(reply)
        , _deadlineMs(deadlineMs)
        , _maxBytes(maxBytes)
    {
        // No read buffer limit: Qt then paces the download in small steps (seconds for a few
        // MB). Every arrival is checked instead, so at most one chunk past the cap is held.
        _deadline.setSingleShot(true);
        QObject::connect(
            &_deadline, &QTimer::timeout, &_deadline, [this] { cut(Breach::Deadline); });
        QObject::connect(
            &_reply, &QNetworkReply::metaDataChanged, &_deadline, [this] { checkSize(); });
        QObject::connect(&_reply, &QNetworkReply::readyRead, &_deadline, [this] { checkSize(); });
        QObject::connect(&_reply, &QNetworkReply::finished, &_deadline, &QTimer::stop);
        if (!_reply.isFinished())
            _deadline.start(_deadlineMs);
    }
    ReplyLimits(const ReplyLimits&) = delete;
    ReplyLimits& operator=(const ReplyLimits&) = delete;

    Breach breach() const { return _breach; }

    // Why the reply was cut, for an error message; empty when it was not.
    QString reason() const
    {
        switch (_breach) {
        case Breach::Deadline:
            return QStringLiteral("no complete reply within %1 s").arg(_deadlineMs / 1000.0);
        case Breach::TooLarge:
            return QStringLiteral("reply larger than %1 bytes").arg(_maxBytes);
        case Breach::None:
            break;
        }
        return {};
    }

private:
    void checkSize()
    {
        const QVariant announced = _reply.header(QNetworkRequest::ContentLengthHeader);
        if ((announced.isValid() && announced.toLongLong() > _maxBytes)
            || _reply.bytesAvailable() > _maxBytes)
            cut(Breach::TooLarge);
    }

    void cut(Breach breach)
    {
        if (_breach != Breach::None || _reply.isFinished())
            return;
        _breach = breach;
        _deadline.stop();
        // Whoever waits on the reply may end this object (and its timer) before abort()
        // returns, inside our own handler: nothing here is touched after it.
        _reply.abort();
    }

    QNetworkReply& _reply;
    QTimer _deadline; // also the context of every connection: they end with this object
    int _deadlineMs;
    qint64 _maxBytes;
    Breach _breach = Breach::None;
};
