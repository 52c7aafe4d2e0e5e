#include "world/recording/HubRecording.h"

#include "world/recording/RecordFormat.h"

#include <QFile>

namespace {

// The fields every record has, of the right types.
bool isRecord(const nlohmann::json& line)
{
    if (!line.is_object())
        return false;
    const auto frame = line.find("frame");
    const auto link = line.find("link");
    const auto kind = line.find("kind");
    return frame != line.end() && frame->is_number_unsigned() && link != line.end()
        && link->is_number_integer() && kind != line.end() && kind->is_string();
}

} // namespace

std::optional<HubRecording> HubRecording::read(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the recording ") + path + QStringLiteral(": ")
            + file.errorString();
        return std::nullopt;
    }
    auto recording = parse(file.readAll(), error);
    if (!recording)
        error = path + QStringLiteral(": ") + error;
    return recording;
}

std::optional<HubRecording> HubRecording::parse(const QByteArray& text, QString& error)
{
    HubRecording recording;
    qsizetype begin = 0;
    int number = 0;
    bool headerSeen = false;
    while (begin < text.size()) {
        const qsizetype end = text.indexOf('\n', begin);
        if (end < 0) {
            recording.truncated = true;
            break;
        }
        ++number;
        const QByteArray line = text.mid(begin, end - begin);
        begin = end + 1;
        if (line.trimmed().isEmpty())
            continue;
        const auto value = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
        if (!headerSeen) {
            if (!record::isHeader(value)) {
                error = QStringLiteral("not a hub recording (line 1)");
                return std::nullopt;
            }
            headerSeen = true;
            continue;
        }
        if (!isRecord(value)) {
            error = QStringLiteral("line ") + QString::number(number)
                + QStringLiteral(" is not a record");
            return std::nullopt;
        }
        recording.records.push_back(value);
    }
    if (!headerSeen) {
        error = QStringLiteral("not a hub recording (no header)");
        return std::nullopt;
    }
    return recording;
}
