#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <string>

// The lines of a hub recording. The first line is the header {"recording":"hub","version":1};
// each later line is one record, a JSON object with
//   "frame", "t"  the frame number and frame time it was handled in,
//   "link"        which connection of the session (1 for the first one opened, and so on),
//   "kind"        what happened, with its own fields:
// sent by the app:   "start" (url), "invoke" (call, method, args), "stop";
// from the server:   "started", "startFailed" (error), "call" (method, args),
//                    "completion" (call, and result or error), "reconnecting" (error),
//                    "reconnected", "closed" (error), "errorOccurred" (error).
// "call" numbers the app's invocations over the whole session, from 1.
namespace record {

inline constexpr int version = 1;

nlohmann::json header();
bool isHeader(const nlohmann::json& line);

// Whether a record of this kind is something the app sent.
bool isSend(const std::string& kind);

// The arguments as they are kept: the sign-in's access token never reaches the file.
nlohmann::json keptArguments(const std::string& method, const nlohmann::json& arguments);

// One line of the file: compact JSON, invalid UTF-8 replaced, no newline inside.
std::string line(const nlohmann::json& record);

// A record for people: its kind and fields without the stamps, cut to a few hundred characters.
QString shown(const nlohmann::json& record);

} // namespace record
