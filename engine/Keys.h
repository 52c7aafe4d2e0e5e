#pragma once

namespace engine {

// The keys a scene answers: the phone's back key (Escape on the desktop) and Enter (Return).
enum class Key {
    Back,
    Enter,
};

} // namespace engine
