#pragma once

#include "engine/Node.h"

// The base of every page: a panel of a scene built once on its element and then opened and
// closed. A child "close" closes it when tapped. Taps on the page go no further. The back key
// closes it (onClosePageActive); Enter presses its main button, when it has one.
class PageBase {
public:
    explicit PageBase(engine::Node node);
    virtual ~PageBase();
    PageBase(const PageBase&) = delete;
    PageBase& operator=(const PageBase&) = delete;

    virtual void open();
    virtual void close();
    bool isOpen() const { return _isOpen; }
    // The back key: closes the page (a page with a box of its own open closes the box first).
    virtual void onClosePageActive() { close(); }
    // The Enter key: presses `mainButton` when the page has one and it can be pressed.
    virtual void onEnterKey() { mainButton.performClick(); }

    engine::Node node;
    // The button Enter stands for (a form's submit button), or none.
    engine::Node mainButton;

protected:
    // The root's "block", shared by the pages of a stack; a missing one is logged and thrown.
    engine::Node rootBlock() const;

    bool _isOpen = false;

private:
    engine::Node _closeButton;
};
