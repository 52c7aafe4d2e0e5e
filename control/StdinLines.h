#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <functional>

// Standard input read line by line on the main thread as it arrives, without blocking the event
// loop: each whole line (UTF-8, its "\n" or "\r\n" taken off) goes to `line`, and `ended` is
// called once at the end of input (after a last line without a line end).
class StdinLines : public QObject {
public:
    StdinLines(std::function<void(const QString&)> line, std::function<void()> ended);

private:
    void readAvailable();

    std::function<void(const QString&)> _line;
    std::function<void()> _ended;
    QSocketNotifier _notifier;
    QByteArray _buffer;
};
