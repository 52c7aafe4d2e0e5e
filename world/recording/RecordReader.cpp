/*
 * Turns the lines of a device into checked JSON records, pulled one at a time. open() skips blank
 * lines up to the header and hands out a reader only once that line is accepted; next() carries on
 * from there. Both go through readLine(), which leaves the text in _line and tells a line with
 * content from a blank one and from the end. Once _ended is set, by the end of the device, a
 * cut-off line or fail(), later reads give End.
 */
#include "world/recording/RecordReader.h"

#include "core/json/BoundedJson.h"
#include "world/recording/RecordFormat.h"

#include <QFile>

namespace {

bool has(const nlohmann::json& record, const char* name)
{
    return record.contains(name);
}

bool isText(const nlohmann::json& record, const char* name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_string();
}

bool isInteger(const nlohmann::json& record, const char* name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_number_integer();
}

bool isList(const nlohmann::json& record, const char* name)
{
    const auto it = record.find(name);
    return it != record.end() && it->is_array();
}

// What is wrong with a record's fields, or nothing.
QString fieldProblem(const nlohmann::json& record)
{
    if (!record.is_object())
        return QStringLiteral("not a JSON object");
    const auto frame = record.find("frame");
    // The parser stores a non-negative integer as unsigned, so -1 (signed) and 3.0 (floating
    // point) are both refused here.
    if (frame == record.end() || !frame->is_number_unsigned())
        return QStringLiteral("\"frame\" is not a whole number");
    // "t" may be left out. The const operator[] needs the key to exist, so the presence test has
    // to come first.
    if (has(record, "t") && !record["t"].is_number())
        return QStringLiteral("\"t\" is not a number");
    if (!isInteger(record, "link"))
        return QStringLiteral("\"link\" is not a whole number");
    if (!isText(record, "kind"))
        return QStringLiteral("\"kind\" is not a text");
    const std::string kind = record["kind"].get<std::string>();
    const auto errorText = [&]() -> QString {
        // A missing "error" is accepted; one that is present must be a string.
        if (has(record, "error") && !isText(record, "error"))
            return QStringLiteral("\"error\" is not a text");
        return {};
    };
    if (kind == "start")
        return isText(record, "url") ? QString() : QStringLiteral("\"url\" is not a text");
    if (kind == "invoke" || kind == "call") {
        // Only the app's invocations are numbered; a server call has no completion to pair it
        // with. Both may leave out "args".
        if (kind == "invoke" && !isInteger(record, "call"))
            return QStringLiteral("\"call\" is not a whole number");
        if (!isText(record, "method"))
            return QStringLiteral("\"method\" is not a text");
        if (has(record, "args") && !isList(record, "args"))
            return QStringLiteral("\"args\" is not a list");
        return {};
    }
    if (kind == "completion") {
        // The result is not looked at: it may be any JSON value.
        if (!isInteger(record, "call"))
            return QStringLiteral("\"call\" is not a whole number");
        return errorText();
    }
    if (kind == "stop" || kind == "started" || kind == "reconnected")
        return {};
    if (kind == "startFailed" || kind == "reconnecting" || kind == "closed"
        || kind == "errorOccurred")
        return errorText();
    return QStringLiteral("unknown kind \"") + QString::fromStdString(bounded_json::excerpt(kind))
        + QStringLiteral("\"");
}

} // namespace

RecordReader::RecordReader(std::unique_ptr<QIODevice> device)
    : _device(std::move(device))
{
}

RecordReader::~RecordReader() = default;

std::unique_ptr<RecordReader> RecordReader::open(const QString& path, QString& error)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the recording ") + path + QStringLiteral(": ")
            + file->errorString();
        return nullptr;
    }
    auto reader = open(std::move(file), error);
    // The other overload knows only line numbers, so the path is put in front here.
    if (!reader)
        error = path + QStringLiteral(": ") + error;
    return reader;
}

std::unique_ptr<RecordReader> RecordReader::open(std::unique_ptr<QIODevice> device, QString& error)
{
    // The constructor is private, out of reach of std::make_unique.
    std::unique_ptr<RecordReader> reader(new RecordReader(std::move(device)));
    for (;;) {
        const Line line = reader->readLine();
        if (line == Line::Blank)
            continue;
        if (line == Line::End) {
            // _error is still empty when the device ran out, even in the middle of a line; a
            // failed read or an overlong line has left its own text there.
            error = reader->_error.isEmpty() ? QStringLiteral("not a hub recording (no header)")
                                             : reader->_error;
            return nullptr;
        }
        if (!record::isHeader(bounded_json::parse(reader->_line.toStdString()))) {
            error = QStringLiteral("not a hub recording (line ") + QString::number(reader->_number)
                + QStringLiteral(")");
            return nullptr;
        }
        return reader;
    }
}

RecordReader::Line RecordReader::readLine()
{
    if (_ended)
        return Line::End;
    if (_device->atEnd()) {
        _ended = true;
        return Line::End;
    }
    ++_number;
    // One byte more than a line may have, and one for the terminating zero readLine() writes.
    _line.resize(maxLineBytes + 2);
    // At most one byte less than the size arrives: 1048577 bytes for a limit of 1048576, just
    // enough for the longest allowed line and its newline.
    const qint64 got = _device->readLine(_line.data(), _line.size());
    if (got < 0) {
        fail(QStringLiteral("cannot be read: ") + _device->errorString());
        return Line::End;
    }
    _line.resize(got);
    if (!_line.endsWith('\n')) {
        // A full buffer without a newline means the line goes on past the limit. With fewer bytes
        // the device ran out instead.
        if (got > maxLineBytes) {
            fail(QStringLiteral("is longer than ") + QString::number(maxLineBytes)
                + QStringLiteral(" bytes"));
            return Line::End;
        }
        // The file ends inside this line.
        _truncated = true;
        // No error is set for the partial line: next() reports an ordinary end, and only
        // truncated() tells the difference.
        _ended = true;
        return Line::End;
    }
    _line.chop(1);
    if (_line.size() > maxLineBytes) {
        fail(QStringLiteral("is longer than ") + QString::number(maxLineBytes)
            + QStringLiteral(" bytes"));
        return Line::End;
    }
    // Trimming serves the test alone and _line keeps its spaces. A line holding just a carriage
    // return counts as blank.
    return _line.trimmed().isEmpty() ? Line::Blank : Line::Read;
}

bool RecordReader::fail(const QString& why)
{
    // _number counts from 1 and includes the header and blank lines, so it matches the line an
    // editor shows.
    _error = QStringLiteral("line ") + QString::number(_number) + QStringLiteral(" ") + why;
    _ended = true;
    return false;
}

std::optional<nlohmann::json> RecordReader::next()
{
    for (;;) {
        const Line line = readLine();
        if (line == Line::End)
            return std::nullopt;
        if (line == Line::Blank)
            continue;
        auto value = bounded_json::parse(std::string_view(_line.constData(), _line.size()));
        // A parse failure comes back as a discarded value, which has to be ruled out before the
        // fields are checked.
        if (value.is_discarded()) {
            fail(QStringLiteral("is not a record: not JSON, or nested too deep"));
            return std::nullopt;
        }
        if (const QString problem = fieldProblem(value); !problem.isEmpty()) {
            fail(QStringLiteral("is not a record: ") + problem);
            return std::nullopt;
        }
        return value;
    }
}
