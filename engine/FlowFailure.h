#pragma once

#include <QString>

namespace engine {

// For a `catch (...)` block of a flow that goes on after a failed step. A cancelled flow (and
// anything that is not a std::exception) is rethrown, so that the flow ends as it should;
// the failure text of the rest is returned.
QString failureText();
// The same, and the failure is logged as "`context`: text".
void logFailure(const QString& context);

} // namespace engine
