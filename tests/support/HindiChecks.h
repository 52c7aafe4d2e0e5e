#pragma once

#include "tests/support/SceneChecks.h"

// The checks of a picture's texts written in Devanagari.

// A Hindi picture shows no Latin letters of the app's own: each Latin text is a player's or a
// room's name, an amount, a number, a text the server sent or one the service's peers and players
// rely on as written (the allow-list in HindiChecks.cpp gives each with its reason).
void checkNoEnglishOnHindiScreens(const ScenePicture& picture);

// No picture letter-spaces Devanagari: spacing splits the head-stroke that joins a word's
// letters ("भा र ती य" for "भारतीय").
void checkDevanagariIsNotLetterSpaced(const ScenePicture& picture);

// A Hindi button's one-line label sits in the middle of the button: its ink above the baseline
// (descenders left out, as InkOffset centres it) within 2 pixels of the button's middle.
void checkHindiButtonLabelsAreCentred(const ScenePicture& picture);
