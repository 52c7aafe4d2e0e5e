#pragma once

#include "net/JsonReader.h"

#include <cstdint>
#include <optional>
#include <string>

// The envelope of every REST reply. `succ` is the only success test; `data` is empty when the
// reply has no payload (as a refused one usually has not).
template <class T> struct CommonResult {
    bool succ = false;
    std::int32_t code = 0;
    std::int32_t status = 0;
    std::optional<T> data;
    std::string msg;

    // Decodes a reply body; throws nlohmann's parse_error for a text that is not JSON and
    // JsonDecodeError for a member that does not fit its field.
    static CommonResult parse(const std::string& text)
    {
        return json_model::decode<CommonResult>(text);
    }
};

template <class T> void readJson(const nlohmann::json& json, CommonResult<T>& out)
{
    json_model::readMember(json, "succ", out.succ);
    json_model::readMember(json, "code", out.code);
    json_model::readMember(json, "status", out.status);
    json_model::readMember(json, "data", out.data);
    json_model::readMember(json, "msg", out.msg);
}
