#pragma once

#include "engine/Tween.h"
#include "ui/PageBase.h"

// A page that slides in from the right edge of its root in 0.2 s of frame time and slides out
// again, hidden once outside. Opening during the slide out (or closing during the slide in)
// stops the running slide and moves on from where the page stands, so it always ends fully
// open or fully closed as last asked.
class SlidePage : public PageBase {
public:
    static constexpr double kSlideSeconds = 0.2;

    using PageBase::PageBase;
    ~SlidePage() override;

    void open() override;
    void close() override;

private:
    engine::Tween _slide;
};
