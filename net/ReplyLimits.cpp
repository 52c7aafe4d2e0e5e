#include "net/ReplyLimits.h"

#include <QNetworkReply>

ReplyLimits::ReplyLimits(QNetworkReply& reply, int deadlineMs, qint64 maxBytes)
    : _reply(reply)
    , _deadlineMs(deadlineMs)
    , _maxBytes(maxBytes)
{
    // No read buffer limit: Qt then paces the download in small steps (seconds for a few MB).
    // Every arrival is checked instead, so at most one chunk past the cap is ever held.
    _deadline.setSingleShot(true);
    connect(&_deadline, &QTimer::timeout, this, [this] { cut(Breach::Deadline); });
    connect(&_reply, &QNetworkReply::metaDataChanged, this, &ReplyLimits::checkSize);
    connect(&_reply, &QNetworkReply::readyRead, this, &ReplyLimits::checkSize);
    connect(&_reply, &QNetworkReply::finished, &_deadline, &QTimer::stop);
    if (!_reply.isFinished())
        _deadline.start(_deadlineMs);
}

QString ReplyLimits::reason() const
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

void ReplyLimits::checkSize()
{
    const QVariant announced = _reply.header(QNetworkRequest::ContentLengthHeader);
    if ((announced.isValid() && announced.toLongLong() > _maxBytes)
        || _reply.bytesAvailable() > _maxBytes)
        cut(Breach::TooLarge);
}

void ReplyLimits::cut(Breach breach)
{
    if (_breach != Breach::None || _reply.isFinished())
        return;
    _breach = breach;
    _deadline.stop();
    _reply.abort();
}
