/*
 * Flattens a window's live item tree into a list, each parent before its children. walkScene
 * starts below the content item, with the window's rectangle as the clip and an opacity of 1.
 * Walk::visit then recurses, handing down a narrower clip and a multiplied opacity, and gathers
 * elements in one vector that take moves out at the end.
 */
#include "tests/support/SceneWalk.h"

#include "engine/InputItem.h"
#include "engine/Node.h"

#include <QQuickWindow>
#include <algorithm>

namespace {

SeenElement::Kind kindOf(const QQuickItem& item)
{
    // Matched by class name through the meta-object, so derived types count too.
    if (item.inherits("QQuickText"))
        return SeenElement::Kind::Text;
    if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
        return SeenElement::Kind::Input;
    return SeenElement::Kind::Other;
}

QString shownText(const QQuickItem& item, SeenElement::Kind kind)
{
    const QString text = item.property("text").toString();
    if (kind == SeenElement::Kind::Input && text.isEmpty())
        return item.property("placeholderText").toString();
    return text;
}

bool isTouchSurface(const QQuickItem& item)
{
    if (!item.isEnabled())
        return false;
    return engine::InputItem::of(const_cast<QQuickItem*>(&item), false) != nullptr
        || item.inherits("QQuickMouseArea");
}

// Children in drawing order: by z, and in their order among equals.
std::vector<QQuickItem*> paintOrder(const QQuickItem& item)
{
    std::vector<QQuickItem*> children;
    for (QQuickItem* child : item.childItems())
        children.push_back(child);
    std::stable_sort(children.begin(), children.end(),
        [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

class Walk {
public:
    void visit(QQuickItem& item, QRectF clip, double parentOpacity)
    {
        const double opacity = parentOpacity * item.opacity();
        // Returning here drops the whole subtree, not just this item.
        if (!item.isVisible() || opacity <= 0 || qobject_cast<engine::InputItem*>(&item))
            return;
        const QRectF box = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        const QRectF shown = box.intersected(clip);
        const SeenElement::Kind kind = kindOf(item);
        SeenElement element { &item, kind, engine::Node(&item).path(), box, shown,
            kind == SeenElement::Kind::Other ? QString() : shownText(item, kind),
            kind == SeenElement::Kind::Input || isTouchSurface(item), opacity };
        // An item left out of the list still has its children visited: without clipping they may
        // draw outside its box, as under a container of zero size.
        if (!shown.isEmpty() && (kind == SeenElement::Kind::Other || !element.text.isEmpty()))
            _seen.push_back(std::move(element));
        // Clips add up: a clipping item spanning x 0 to 100 inside a clip of 0 to 60 leaves its
        // children 0 to 60.
        const QRectF inner = item.clip() ? shown : clip;
        for (QQuickItem* child : paintOrder(item))
            visit(*child, inner, opacity);
    }

    std::vector<SeenElement> take() { return std::move(_seen); }

private:
    std::vector<SeenElement> _seen;
};

} // namespace

std::vector<SeenElement> walkScene(QQuickWindow& window)
{
    const QRectF area(QPointF(0, 0), QSizeF(window.size()));
    Walk walk;
    for (QQuickItem* child : paintOrder(*window.contentItem()))
        walk.visit(*child, area, 1);
    return walk.take();
}
