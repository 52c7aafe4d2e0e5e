#include "core/events/EventType.h"

#include <array>

std::string EventTypeName(EventType type)
{
    static constexpr std::array<const char*, 22> names { "pageCloseCallBack", "pageOpenCallBack",
        "message_open", "question_open", "toast_message", "world_disconnected", "world_reconnected",
        "world_reconnecting", "world_notify", "world_kick", "world_create", "world_destroy",
        "world_trigger", "continue_btn", "leave_btn", "play_again_btn", "dialog_question",
        "data_refresh", "user_profile_update", "play_sound_effect", "play_vibration",
        "name_update" };
    const auto index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(names.size()))
        return names[index];
    return std::to_string(index);
}
