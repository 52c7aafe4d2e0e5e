#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <vector>

class QQuickWindow;

// What a player can see of a window: every element drawn in it, walked in drawing order (back
// to front), with its place in window pixels. The checks of the scene pictures
// (tests/support/SceneChecks.h) read this list; it is built from the live items, so a check may
// read any further property through `item`.
struct SeenElement {
    enum class Kind {
        Text, // Text: a label
        Input, // TextInput or TextEdit: a field the player types into
        Other, // any other element (pictures, rectangles, containers)
    };

    QPointer<QQuickItem> item;
    Kind kind = Kind::Other;
    // The element's objectName path from the scene down ("page_root/more/menu/setting").
    QString path;
    // The element's rectangle, and the part of it left inside every clipping ancestor and the
    // window: what can actually be seen (never empty: a fully clipped element is left out).
    QRectF box;
    QRectF shown;
    // Text and Input: the text drawn (a field's placeholder while it is empty); else empty.
    QString text;
    // The player can act on it: a touch surface (a button, a card, a blocker) or a field.
    bool interactive = false;
    // Its opacity times that of every ancestor.
    double opacity = 1;

    bool isText() const { return kind == Kind::Text || kind == Kind::Input; }
};

// The elements of the window that are visible (shown, with every ancestor shown, not fully
// transparent) and not entirely cut away by clipping or the window's edge. Text elements with
// nothing to draw are left out; other elements are kept whatever they draw.
std::vector<SeenElement> walkScene(QQuickWindow& window);
