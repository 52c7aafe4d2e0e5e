#pragma once

#include "engine/Node.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One wheel of a picker: the entries (copies of the picker's template `item`, each with a text
// "Text") in a scrolling list, followed by one blank entry. The entry under the centre line is
// the one at index floor(offset / 70) + 1; it is drawn larger. When the finger lets go, the wheel
// snaps to the nearest entry (the list's top margin lets the first entry reach the line).
class PickWheel {
public:
    static constexpr double entryHeight = 70;

    // `rect` is the scrolling list, `content` its entry container, `templateOwner` the element
    // holding the entry template; `currentScale` the scale of the entry under the line.
    PickWheel(
        engine::Node rect, engine::Node content, engine::Node templateOwner, double currentScale);

    // Empties the wheel, then adds the texts in order and one blank entry.
    void fill(const QStringList& texts);
    void clear();
    int count() const { return int(_entries.size()); }
    const std::vector<engine::Node>& entries() const { return _entries; }

    // Index under the centre line, from the scroll offset (may lie outside the entries).
    int currentIndex() const;
    // Scales the current entry up and the others back; its text, or nothing when the index lies
    // outside the entries.
    std::optional<QString> evaluate();
    // Snaps a wheel that is not being dragged to the nearest entry, within the scroll range.
    void snap();

    // 1 at the top, 0 at the bottom (the list's normalized position).
    void scrollToNormalized(double position);

    engine::Node rect;

private:
    engine::Node _content;
    engine::Node _templateOwner;
    double _currentScale;
    std::vector<engine::Node> _entries;
    int _scaled = -1;
};
