/*
 * Decodes a money member as a double and rounds it, halves away from zero.
 */
#include "api/PaiseReader.h"

#include "net/JsonReader.h"

#include <cmath>

void readPaise(const nlohmann::json& object, const char* name, std::int64_t& out)
{
    double value = double(out);
    json_model::readMember(object, name, value);
    out = std::llround(value);
}
