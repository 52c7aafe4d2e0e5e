/*
 * Serves a byte array as a sequential device whose read position only moves forward.
 */
#include "net/OneShotBody.h"

#include <cstring>

OneShotBody::OneShotBody(QByteArray content, QObject* parent)
    : QIODevice(parent)
    , _content(std::move(content))
{
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const
{
    // The base class adds the bytes that QIODevice itself holds buffered.
    return (_content.size() - _read) + QIODevice::bytesAvailable();
}

bool OneShotBody::atEnd() const
{
    return _read >= _content.size() && QIODevice::bytesAvailable() == 0;
}

qint64 OneShotBody::readData(char* data, qint64 maxSize)
{
    // Clamped to what is left, so a read at the end copies nothing and returns 0.
    const qint64 count = std::min<qint64>(maxSize, _content.size() - _read);
    std::memcpy(data, _content.constData() + _read, size_t(count));
    _read += count;
    return count;
}
