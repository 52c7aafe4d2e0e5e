/*
 * Fills a scrolling column with text entries and turns its scroll offset into the chosen one. fill
 * puts the first text on the line, evaluate enlarges and reads the entry there, and snap moves a
 * released wheel onto a whole entry. _scaled holds the index last evaluated, so repeated calls at
 * the same index rescale nothing.
 */
#include "ui/PickWheel.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

PickWheel::PickWheel(
    engine::Node rect, engine::Node content, engine::Node templateOwner, double currentScale)
    : rect(std::move(rect))
    , _content(std::move(content))
    , _templateOwner(std::move(templateOwner))
    , _currentScale(currentScale)
{
}

void PickWheel::fill(const QStringList& texts)
{
    clear();
    QStringList all = texts;
    all.append(QString());
    for (const QString& text : all) {
        engine::Node entry = _templateOwner.copyTemplate(u"item"_s, _content, u"item"_s);
        entry.child(u"Text"_s).setText(text);
        _entries.push_back(entry);
    }
    // The list's content height follows the column, which lays out only when asked before the
    // next frame; scrolling right after filling needs it now.
    QMetaObject::invokeMethod(_content.item(), "forceLayout");
    rect.setScrollY(-entryHeight);
}

void PickWheel::clear()
{
    for (engine::Node& entry : _entries)
        entry.destroy();
    _entries.clear();
    // Forgotten so that the next evaluate scales the new entries even at the old index.
    _scaled = -1;
}

int PickWheel::currentIndex() const
{
    // Floor, not truncation, keeps offsets above the list right: -70 gives 0, -71 gives -1, and
    // 150 gives 3.
    return int(std::floor(rect.scrollY() / entryHeight)) + 1;
}

std::optional<QString> PickWheel::evaluate()
{
    const int index = currentIndex();
    if (index != _scaled) {
        for (int i = 0; i < count(); ++i)
            _entries[size_t(i)].setScale(i == index ? _currentScale : 1.0);
        _scaled = index;
    }
    if (index < 0 || index >= count())
        return std::nullopt;
    return _entries[size_t(index)].child(u"Text"_s).text();
}

void PickWheel::snap()
{
    if (rect.property("dragging").toBool() || _entries.empty())
        return;
    const double offset = rect.scrollY();
    // From the first entry on the line (one entry of margin above) to the last one.
    const double lowest = -entryHeight;
    // Minus 3 leaves out the blank entry: five texts make count() 6 and highest 210, which is
    // index 4, the last text. With no texts the product is -140, below lowest, and clamp needs its
    // bounds in order.
    const double highest = std::max(lowest, entryHeight * (count() - 3));
    const double target
        = std::clamp(std::round(offset / entryHeight) * entryHeight, lowest, highest);
    if (std::abs(target - offset) < 0.01)
        return;
    // A flick still running would carry the list on past the target.
    QMetaObject::invokeMethod(rect.item(), "cancelFlick");
    rect.setScrollY(target);
}

void PickWheel::scrollToNormalized(double position)
{
    rect.setNormalizedScrollY(position);
}
