#pragma once

#include "ui/MessageBoxBase.h"

// A message with one confirm button: the box closes, then the confirm action runs.
class AMessageBox : public MessageBoxBase {
public:
    explicit AMessageBox(engine::Node node);

    void show(const OptionBase& op) override;
    // Enter confirms, as the button does.
    void onEnterKey() override;

    engine::Node content;
    engine::Node confirmBtn;
};
