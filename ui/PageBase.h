#pragma once

#include "engine/Node.h"

// The base of every page: a panel of a scene built once on its element and then opened and
// closed. A child "close" closes it when tapped. Taps on the page go no further.
class PageBase {
public:
    explicit PageBase(engine::Node node);
    virtual ~PageBase();
    PageBase(const PageBase&) = delete;
    PageBase& operator=(const PageBase&) = delete;

    virtual void open();
    virtual void close();
    bool isOpen() const { return _isOpen; }
    void onClosePageActive() { close(); }

    engine::Node node;

protected:
    // The root's "block", shared by the pages of a stack; a missing one is logged and thrown.
    engine::Node rootBlock() const;

    bool _isOpen = false;

private:
    engine::Node _closeButton;
};
