#pragma once

#include <QIcon>

// The app's window icon, drawn here at every size a desktop asks for: two fanned cards, a black
// spade behind a red heart, on the lobby's green with a gold edge.
QIcon appIcon();
