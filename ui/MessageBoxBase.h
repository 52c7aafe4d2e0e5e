#pragma once

#include "core/events/OptionBase.h"
#include "engine/Node.h"

// The base of the three boxes. A box is a copy of a template under the message layer, whose
// child "block" is the blocker all boxes share; the box object lives as long as its element.
class MessageBoxBase {
public:
    explicit MessageBoxBase(engine::Node node);
    virtual ~MessageBoxBase();
    MessageBoxBase(const MessageBoxBase&) = delete;
    MessageBoxBase& operator=(const MessageBoxBase&) = delete;

    virtual void show(const OptionBase& op);
    void open();
    // Hides the shared blocker (even when other boxes are still open) and destroys the box.
    void close();
    // A back key or the like: cancel() unless the option is forced.
    virtual void onCancleAction();
    // The Enter key: the box's main button, where it has one.
    virtual void onEnterKey() { }
    void cancle();

    engine::Node node;
    OptionBase option;

protected:
    engine::Node block() const;
};
