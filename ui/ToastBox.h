#pragma once

#include "engine/Flows.h"
#include "ui/MessageBoxBase.h"

// A line of text shown without the blocker for 2.8 s of frame time, then closed (closing hides
// the shared blocker too, like every box).
class ToastBox : public MessageBoxBase {
public:
    static constexpr double kShowSeconds = 2.8;

    explicit ToastBox(engine::Node node);

    void show(const OptionBase& option) override;

    engine::Node msgText;

private:
    engine::Task<> closeLater();

    engine::Flows _flows;
};
