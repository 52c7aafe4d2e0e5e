#pragma once

#include <QString>
#include <functional>

// The payload of "message_open", "question_open" and "toast_message": what a box shows and
// does. Posted by value (std::any holding an OptionBase).
struct OptionBase {
    QString message; // shown as it is (localized by the poster)
    std::function<void()> confirmCallBack; // confirm / yes; none: the button only closes
    QString cancle; // a cancel label, carried and not shown
    std::function<void()> cancleCallBack; // a question's no
    bool force = false; // the cancel action (back key) leaves the box open
};
