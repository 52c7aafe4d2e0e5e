#pragma once

#include "engine/Node.h"

// Keeps a button unusable while it lives: held around the request the button sent, so that the
// button comes back however the request ends (reply, refusal, failure or the scene ending).
class BusyButton {
public:
    explicit BusyButton(engine::Node button)
        : _button(std::move(button))
    {
        _button.setInteractable(false);
    }
    ~BusyButton() { _button.setInteractable(true); }
    BusyButton(const BusyButton&) = delete;
    BusyButton& operator=(const BusyButton&) = delete;

private:
    engine::Node _button;
};
