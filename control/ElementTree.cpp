/*
 * Gives the elements of a Qt Quick item tree paths by their object names, and finds them again by
 * such a path or by a point in the window. Listing and lookup both gather an element's named
 * children through namedUnder(), which keeps their numbering in step: a change to its order or to
 * what it skips changes what existing paths mean. The hit test goes its own way through the tree,
 * by drawing order and without regard to names. Nothing is kept between calls.
 */
#include "control/ElementTree.h"

#include <QHash>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace control {

namespace {

// The named elements under `item`, looking through unnamed items, in the order drawn children
// are listed.
void namedUnder(QQuickItem* item, QList<QQuickItem*>& out)
{
    // The search stops at a named child, as what lies under it belongs to that child's own path.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName().isEmpty())
            namedUnder(child, out);
        else
            out.append(child);
    }
}

// "item#3": the third element named "item" under the same parent, as listed.
const QRegularExpression kNumbered(u"^(.+)#([1-9][0-9]*)$"_s);

// Adds a parent before its children. Hidden and disabled elements are listed too, marked as such.
void collect(QQuickItem* item, const QString& prefix, int depth, QJsonArray& out)
{
    QList<QQuickItem*> named;
    namedUnder(item, named);
    // Counted per named parent, so equal names in different unnamed wrappers still share one
    // numbering.
    QHash<QString, int> seen;
    for (QQuickItem* child : named) {
        const QString name = child->objectName();
        const int count = ++seen[name];
        const QString segment = count == 1 ? name : name + u'#' + QString::number(count);
        const engine::Node node(child);
        const QString path = prefix.isEmpty() ? segment : prefix + u'/' + segment;
        const QRectF rect = windowRect(node);
        QJsonObject entry { { u"path"_s, path }, { u"visible"_s, node.isVisible() },
            { u"enabled"_s, child->isEnabled() }, { u"x"_s, std::round(rect.x()) },
            { u"y"_s, std::round(rect.y()) }, { u"w"_s, std::round(rect.width()) },
            { u"h"_s, std::round(rect.height()) } };
        const QString text = node.text();
        if (!text.isEmpty())
            entry.insert(u"text"_s, text);
        out.append(entry);
        // A depth of 3 goes down as 3, 2, 1 and stops at 1, while a negative one is passed on
        // unchanged and never stops the descent.
        if (depth != 1)
            collect(child, path, depth < 0 ? depth : depth - 1, out);
    }
}

// Children in the order they are drawn, the last on top.
QList<QQuickItem*> paintOrder(QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // The sort has to be stable: items with equal z are drawn in the order of the child list.
    std::stable_sort(children.begin(), children.end(),
        [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

QQuickItem* hit(QQuickItem* item, QPointF windowPoint)
{
    // A transparent item still takes presses, as Qt Quick delivers them; a hidden one does not.
    if (!item->isVisible())
        return nullptr;
    const QPointF local = item->mapFromScene(windowPoint);
    // A clipping item shows nothing outside its bounds, so its children are ruled out with it.
    // Without clipping, children may reach beyond their parent and are still tried.
    if (item->clip() && !item->contains(local))
        return nullptr;
    const QList<QQuickItem*> children = paintOrder(item);
    // Goes from the topmost child down, and the first subtree that takes the press wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* found = hit(*it, windowPoint))
            return found;
    // A text takes a press only over a link of its own and passes every other one on.
    if (item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText")
        && item->isEnabled() && item->contains(local))
        return item;
    return nullptr;
}

} // namespace

QJsonArray listElements(const engine::Node& root, const QString& prefix, int depth)
{
    QJsonArray out;
    if (root && depth != 0)
        collect(root.item(), prefix, depth, out);
    return out;
}

engine::Node findElement(const engine::Node& root, const QString& path)
{
    engine::Node current = root;
    // Empty parts are skipped, so "a//b" reads as "a/b" and an empty path gives the root itself.
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!current)
            return {};
        const QRegularExpressionMatch numbered = kNumbered.match(segment);
        if (!numbered.hasMatch()) {
            current = current.find(segment);
            continue;
        }
        QList<QQuickItem*> named;
        namedUnder(current.item(), named);
        const QString name = numbered.captured(1);
        qsizetype wanted = numbered.captured(2).toLongLong();
        // Stays empty when there are too few elements of that name, which makes the whole lookup
        // fail.
        current = {};
        for (QQuickItem* item : named)
            if (item->objectName() == name && --wanted == 0) {
                current = engine::Node(item);
                break;
            }
    }
    return current;
}

// Searches depth first and skips hidden children with all that is under them. Whether `node`
// itself is shown is left to the caller.
QString shownText(const engine::Node& node)
{
    const QString own = node.text();
    if (!own.isEmpty())
        return own;
    for (const engine::Node& child : node.children()) {
        if (!child.isVisible())
            continue;
        const QString text = shownText(child);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

QRectF windowRect(const engine::Node& node)
{
    QQuickItem* item = node.item();
    if (!item)
        return {};
    // For a rotated item this is the upright rectangle around it, so its corners may lie outside
    // the item.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

engine::Node inputAt(const engine::Node& root, QPointF windowPoint)
{
    return root ? engine::Node(hit(root.item(), windowPoint)) : engine::Node();
}

// Climbs from the node to the root and leaves out unnamed items. The result is also empty when
// `node` is the root itself.
QString pathFrom(const engine::Node& root, const engine::Node& node)
{
    QStringList names;
    for (QQuickItem* item = node.item(); item; item = item->parentItem()) {
        if (item == root.item())
            return names.join(u'/');
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return {};
}

} // namespace control
