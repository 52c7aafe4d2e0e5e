#pragma once

#include <QString>

// The one way the table answers a hub invocation whose failure the player must hear of: takes
// the invocation's completion (0 sent; -1 not connected, or the call failed) and writes a
// failure to the log by its method name and to the player in a toast with `failedText`. True
// when the invocation went out.
bool hubSent(int completion, const QString& method, const QString& failedText);

// The toast of a move that did not reach the server.
inline const QString UNSTABLE_NETWORK = QStringLiteral("Unstable network ...");
