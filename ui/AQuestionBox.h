#pragma once

#include "ui/MessageBoxBase.h"

// A question with yes, no and close buttons: yes and no run their action, then the box
// closes (also when the action fails); close only closes. The back key closes it as the close
// button does: backing out of a question never answers it.
class AQuestionBox : public MessageBoxBase {
public:
    explicit AQuestionBox(engine::Node node);

    void show(const OptionBase& op) override;
    // Unless forced, closes without running either action.
    void onCancleAction() override;

    engine::Node content;
    engine::Node cancle_btn;
    engine::Node confirm_btn;
    engine::Node close_btn;

private:
    void answer(const std::function<void()>& action);
};
