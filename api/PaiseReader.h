#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

// Reads the money member `name` (paise) of a reply object into whole paise. Servers write
// amounts as JSON numbers, sometimes with a fraction part ("12345.0", or a fraction of a
// paisa): the value is rounded to the nearest paisa instead of refusing the whole record. A
// member that is not a number throws JsonDecodeError naming it; a missing one leaves `out`.
void readPaise(const nlohmann::json& object, const char* name, std::int64_t& out);
