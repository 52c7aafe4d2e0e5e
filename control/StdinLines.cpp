#include "control/StdinLines.h"

#include <QString>
#include <cerrno>
#include <unistd.h>

StdinLines::StdinLines(std::function<void(const QString&)> line, std::function<void()> ended)
    : _line(std::move(line))
    , _ended(std::move(ended))
    , _notifier(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&_notifier, &QSocketNotifier::activated, this, &StdinLines::readAvailable);
}

void StdinLines::readAvailable()
{
    // One read once the notifier says there is input never blocks: it takes what is there.
    // (Standard input stays blocking: it may be the terminal the shell goes on using.)
    char chunk[65536];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got > 0) {
        _buffer.append(chunk, got);
        qsizetype end;
        while ((end = _buffer.indexOf('\n')) >= 0) {
            QByteArray line = _buffer.left(end);
            _buffer.remove(0, end + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            _line(QString::fromUtf8(line));
        }
        return;
    }
    // End of input, or input that cannot be read any more.
    _notifier.setEnabled(false);
    if (!_buffer.isEmpty())
        _line(QString::fromUtf8(std::exchange(_buffer, {})));
    _ended();
}
