#pragma once

#include "engine/Node.h"

// Keeps a button unusable while it lives: held around the request the button sent, so that the
// button comes back however the request ends (reply, refusal, failure or the scene ending).
class ButtonLock {
public:
    explicit ButtonLock(engine::Node button)
        : _button(std::move(button))
    {
        _button.setInteractable(false);
    }
    ~ButtonLock() { _button.setInteractable(true); }
    ButtonLock(const ButtonLock&) = delete;
    ButtonLock& operator=(const ButtonLock&) = delete;

private:
    engine::Node _button;
};
