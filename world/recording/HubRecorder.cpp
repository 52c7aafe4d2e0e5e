/*
 * Stamps hub traffic with the frame clock and appends it to a file as JSON lines. open() writes
 * the header first, and wrap() puts a RecordingLink around each link the inner factory makes.
 * Records go through write(), which adds the stamp and the link number.
 */
#include "world/recording/HubRecorder.h"

#include "engine/Log.h"
#include "world/recording/RecordFormat.h"
#include "world/recording/RecordingLink.h"

HubRecorder::HubRecorder(const QString& path, FrameSource frames)
    : _file(path)
    , _frames(std::move(frames))
{
}

std::shared_ptr<HubRecorder> HubRecorder::open(
    const QString& path, FrameSource frames, QString& error)
{
    // The constructor is private, out of make_shared's reach, and wrap() needs a shared owner for
    // shared_from_this().
    std::shared_ptr<HubRecorder> recorder(new HubRecorder(path, std::move(frames)));
    if (!recorder->_file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !recorder->writeLine(record::header())) {
        error = QStringLiteral("cannot write the recording ") + path + QStringLiteral(": ")
            + recorder->_file.errorString();
        return nullptr;
    }
    return recorder;
}

WorldLinkFactory HubRecorder::wrap(WorldLinkFactory inner)
{
    // The captured shared pointer keeps the recorder alive as long as the factory.
    return [self = shared_from_this(), inner = std::move(inner)](
               const QUrl& url, const hub::HubConnectionOptions& options) {
        return std::unique_ptr<WorldLink>(new RecordingLink(inner(url, options), self, url));
    };
}

void HubRecorder::write(int link, nlohmann::json record)
{
    if (!_file.isOpen())
        return;
    const FrameStamp stamp = _frames ? _frames() : FrameStamp {};
    record["frame"] = stamp.frame;
    record["t"] = stamp.time;
    record["link"] = link;
    // _failed silences only the log: later records are still attempted.
    if (!writeLine(record) && !_failed) {
        _failed = true;
        engine::log(QStringLiteral("recording stopped: ") + _file.errorString());
    }
}

void HubRecorder::close()
{
    _file.close();
}

bool HubRecorder::writeLine(const nlohmann::json& value)
{
    const std::string text = record::line(value) + '\n';
    const auto size = static_cast<qint64>(text.size());
    return _file.write(text.data(), size) == size && _file.flush();
}
