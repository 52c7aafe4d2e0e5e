/*
 * Collects the records a RecordReader yields into one list, all or nothing: a reader error
 * discards what was read, while a cut-off last line only sets truncated.
 */
#include "world/recording/HubRecording.h"

#include "world/recording/RecordReader.h"

#include <QBuffer>

namespace {

std::optional<HubRecording> readAll(std::unique_ptr<RecordReader> reader, QString& error)
{
    if (!reader)
        return std::nullopt;
    HubRecording recording;
    while (auto record = reader->next())
        recording.records.push_back(std::move(*record));
    // next() returns none both at the end and on an error; error() tells them apart.
    if (!reader->error().isEmpty()) {
        error = reader->error();
        return std::nullopt;
    }
    recording.truncated = reader->truncated();
    return recording;
}

} // namespace

std::optional<HubRecording> HubRecording::read(const QString& path, QString& error)
{
    auto recording = readAll(RecordReader::open(path, error), error);
    // Adds the path unless the message already starts with it.
    if (!recording && !error.startsWith(path))
        error = path + QStringLiteral(": ") + error;
    return recording;
}

std::optional<HubRecording> HubRecording::parse(const QByteArray& text, QString& error)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(text);
    buffer->open(QIODevice::ReadOnly);
    return readAll(RecordReader::open(std::move(buffer), error), error);
}
