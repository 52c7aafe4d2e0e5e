#pragma once

#include <string>

// Keys of the typed broadcaster (EventManager); the members mirror the bus event names.
enum class EventType {
    pageCloseCallBack = 0,
    pageOpenCallBack = 1,
    message_open = 2,
    question_open = 3,
    toast_message = 4,
    world_disconnected = 5,
    world_reconnected = 6,
    world_reconnecting = 7,
    world_notify = 8,
    world_kick = 9,
    world_create = 10,
    world_destroy = 11,
    world_trigger = 12,
    continue_btn = 13,
    leave_btn = 14,
    play_again_btn = 15,
    dialog_question = 16,
    data_refresh = 17,
    user_profile_update = 18,
    play_sound_effect = 19,
    play_vibration = 20,
    name_update = 21,
};

// The member's name ("world_kick"); the decimal value for a value outside the enumeration.
std::string EventTypeName(EventType type);
