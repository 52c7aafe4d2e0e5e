#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

class QIODevice;

// Reads a hub recording (see RecordFormat.h) as a stream, one line at a time, so that a file
// of any size costs no more memory than its longest line.
//
// The header is read when the reader opens; every later line is checked as it is read: it must
// be a JSON object of at most maxLineBytes bytes, nested no deeper than the network reader
// allows, with the stamps and the fields of its kind in their types. The first line that is
// not a record ends the stream with an error naming its line number. A last line without its
// newline (the recording stopped while writing it) is left out and marks the stream truncated.
class RecordReader {
public:
    static constexpr qint64 maxLineBytes = 1 << 20;

    // Opens the file and reads its header; none, with `error` filled, when the file cannot be
    // read or does not start with a recording's header.
    static std::unique_ptr<RecordReader> open(const QString& path, QString& error);
    static std::unique_ptr<RecordReader> open(std::unique_ptr<QIODevice> device, QString& error);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The next record; none at the end of the file or at a line that is not a record, which
    // error() then describes.
    std::optional<nlohmann::json> next();

    // Empty unless the stream ended at a line that is not a record.
    const QString& error() const { return _error; }
    bool truncated() const { return _truncated; }

private:
    explicit RecordReader(std::unique_ptr<QIODevice> device);

    enum class Line { Read, Blank, End };
    // Reads the next line into _line.
    Line readLine();
    bool fail(const QString& why);

    std::unique_ptr<QIODevice> _device;
    QByteArray _line;
    qint64 _number = 0;
    QString _error;
    bool _truncated = false;
    bool _ended = false;
};
