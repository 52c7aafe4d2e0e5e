#pragma once

#include "tests/support/SceneChecks.h"

// The layout check of a scene picture: no two buttons or fields the player can reach overlap,
// no text is drawn over another (a toast over a label), one close button at most, and no text
// is drawn outside its own box or partly outside the box (button, frame, picture) it sits in. What
// lies under a surface that takes the taps over it (a page, a sheet, a blocker) is out of reach and
// left out. Each fault is a test failure naming the picture and both elements.
void checkLayout(const ScenePicture& picture);
