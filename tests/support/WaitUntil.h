#pragma once

#include <functional>

// Runs the event loop until `condition` holds; false once `timeoutMs` of real time have passed.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
