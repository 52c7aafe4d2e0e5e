#pragma once

#include "ui/PageBase.h"

// A page that opens in place: shown with the root's blocker, hidden with it.
class NormalPage : public PageBase {
public:
    using PageBase::PageBase;

    void open() override;
    void close() override;
};
