#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read once only. Qt sends a request again on a new connection when
// the old one closed before any reply byte; it cannot do that with a body it cannot rewind, and
// fails the reply instead (ContentReSendError). Used, unbuffered, for requests that must never
// reach the server twice.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray content, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    // Rewinding is what a resend would need: refused, quietly.
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray _content;
    qsizetype _read = 0;
};
