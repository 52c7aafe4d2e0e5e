#pragma once

#include "tests/support/SceneChecks.h"

// The layout check of a scene picture: no two buttons or fields the player can reach overlap
// (two close buttons least of all), no text is drawn over another where nothing hides the one
// below, a toast covers no text or control, and no text is drawn outside its own box or partly
// outside the box (button, frame, picture) it sits in, and no text starts with a space (it
// pushes the label off its edge or middle). Controls under a surface that takes the
// taps over them (a page, a sheet, a backdrop) are out of reach and left out. Each fault is a
// test failure naming the picture and the elements.
void checkLayout(const ScenePicture& picture);
