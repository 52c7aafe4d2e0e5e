#include "tests/support/LayoutCheck.h"

#include "engine/InputItem.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// Pixels a box may be passed or shared before it counts: anti-aliased edges and raised text.
constexpr double kSlack = 2;
// Texts fainter than this are decoration (a watermark on the felt).
constexpr double kReadable = 0.3;

enum class Reach { None, Text, Button, Field, Surface };

Reach reachOf(const SeenElement& element)
{
    if (element.kind == SeenElement::Kind::Input)
        return Reach::Field;
    if (element.kind == SeenElement::Kind::Text)
        return element.opacity >= kReadable ? Reach::Text : Reach::None;
    if (!element.interactive || !element.item)
        return Reach::None;
    const auto* input = engine::InputItem::of(element.item.data(), false);
    if (!input)
        return element.item->inherits("QQuickMouseArea") ? Reach::Button : Reach::None;
    return input->clickable() ? Reach::Button : Reach::Surface;
}

bool inside(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inner);
}

bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a & b;
    return common.width() > kSlack && common.height() > kSlack;
}

bool isAncestor(const QQuickItem* maybe, const QQuickItem* item)
{
    for (const QQuickItem* it = item ? item->parentItem() : nullptr; it; it = it->parentItem())
        if (it == maybe)
            return true;
    return false;
}

QString describe(const SeenElement& element)
{
    if (element.text.isEmpty())
        return element.path;
    return element.path + QStringLiteral(" \"") + element.text + u'"';
}

QString where(const ScenePicture& picture)
{
    return picture.name + (picture.hindi ? QStringLiteral(" (Hindi)") : QString());
}

// The rectangle a text draws its letters in, in window pixels, cut to what can be seen.
QRectF drawnText(const SeenElement& element)
{
    const QQuickItem& item = *element.item;
    const double width = item.property("contentWidth").toDouble();
    const double height = item.property("contentHeight").toDouble();
    const int hAlign = item.property("horizontalAlignment").toInt();
    const int vAlign = item.property("verticalAlignment").toInt();
    double x = 0;
    if (hAlign & Qt::AlignRight)
        x = item.width() - width;
    else if (hAlign & Qt::AlignHCenter)
        x = (item.width() - width) / 2;
    double y = 0;
    if (vAlign & Qt::AlignBottom)
        y = item.height() - height;
    else if (vAlign & Qt::AlignVCenter)
        y = (item.height() - height) / 2;
    return item.mapRectToScene(QRectF(x, y, width, height));
}

// Draws something that hides what lies under it: a picture, or a rectangle of a colour at least
// half opaque.
bool paints(const SeenElement& element)
{
    const QQuickItem* item = element.item;
    if (!item || element.opacity < 0.5)
        return false;
    if (item->inherits("QQuickImage"))
        return item->property("status").toInt() == 1;
    if (!item->inherits("QQuickRectangle"))
        return false;
    return item->property("gradient").value<QObject*>() != nullptr
        || item->property("color").value<QColor>().alphaF() >= 0.5;
}

bool isToast(const SeenElement& element)
{
    return element.item && element.item->objectName() == QLatin1String("box_toast");
}

bool isCloseButton(const SeenElement& element)
{
    const QString name = element.item ? element.item->objectName() : QString();
    return name == QLatin1String("close") || name == QLatin1String("close_btn");
}

// A text, button or field still in sight and reach, with what was painted over it since.
struct Open {
    const SeenElement* element;
    Reach reach;
    std::size_t order;
    QRectF area; // the letters of a text, the box of a control
    std::vector<std::pair<std::size_t, QRectF>> paintedOver;
};

class Walk {
public:
    explicit Walk(const ScenePicture& picture)
        : _picture(picture)
    {
    }

    void run()
    {
        for (std::size_t order = 0; order < _picture.elements.size(); ++order)
            visit(_picture.elements[order], order);
    }

private:
    void fail(const QString& what) const
    {
        ADD_FAILURE() << where(_picture).toStdString() << ": " << what.toStdString();
    }

    void visit(const SeenElement& element, std::size_t order)
    {
        const Reach reach = reachOf(element);
        if (isToast(element))
            checkToast(element);
        if (reach == Reach::Surface)
            // A surface that takes the taps puts the controls wholly under it out of reach.
            std::erase_if(_open, [&element](const Open& below) {
                return below.reach != Reach::Text && inside(below.area, element.shown)
                    && !isAncestor(element.item, below.element->item);
            });
        if (paints(element))
            for (Open& below : _open)
                if (!isAncestor(element.item, below.element->item))
                    below.paintedOver.emplace_back(order, element.shown);
        if (reach == Reach::None || reach == Reach::Surface)
            return;
        Open now { &element, reach, order,
            reach == Reach::Text ? drawnText(element) & element.shown : element.shown, {} };
        for (const Open& below : _open)
            compare(below, now);
        _open.push_back(std::move(now));
    }

    void compare(const Open& below, const Open& above)
    {
        const SeenElement& a = *below.element;
        const SeenElement& b = *above.element;
        if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item))
            return;
        if (below.reach == Reach::Text && above.reach == Reach::Text) {
            // Texts of one element (a glyph and its label) are laid out together; a highlight
            // repeats the very text it lies over.
            if (a.path == b.path || a.text == b.text)
                return;
            const QRectF common = below.area & above.area;
            if (!overlap(below.area, above.area) || hiddenBetween(below, above.order, common))
                return;
            fail(describe(b) + QStringLiteral(" is drawn over ") + describe(a));
        } else if (below.reach != Reach::Text && above.reach != Reach::Text) {
            if (overlap(below.area, above.area))
                fail(describe(a) + QStringLiteral(" and ") + describe(b)
                    + QStringLiteral(" overlap"));
            if (above.reach == Reach::Button && isCloseButton(b) && isCloseButton(a))
                fail(QStringLiteral("two close buttons: ") + describe(a) + QStringLiteral(", ")
                    + describe(b));
        }
    }

    // Something painted after the lower text and before the upper one hides their common part:
    // a list under a drop-down, the list's rows showing at its edge.
    static bool hiddenBetween(const Open& below, std::size_t upper, const QRectF& common)
    {
        for (const auto& [order, rect] : below.paintedOver)
            if (order < upper && inside(common, rect))
                return true;
        return false;
    }

    // A toast covers no text, button or field the player can see.
    void checkToast(const SeenElement& toast)
    {
        QRectF drawn;
        for (const QQuickItem* part : toast.item->childItems())
            drawn |= part->mapRectToScene(part->boundingRect());
        for (const Open& below : _open)
            if (overlap(drawn, below.area))
                fail(QStringLiteral("the toast covers ") + describe(*below.element));
    }

    const ScenePicture& _picture;
    std::vector<Open> _open;
};

// The nearest ancestor that draws a box around the text: a rectangle or a picture.
const QQuickItem* boxAround(const QQuickItem& text)
{
    for (const QQuickItem* it = text.parentItem(); it; it = it->parentItem()) {
        if (it->width() <= 0 || it->height() <= 0)
            continue;
        if (it->inherits("QQuickRectangle") || it->inherits("QQuickImage"))
            return it;
    }
    return nullptr;
}

void checkTexts(const ScenePicture& picture)
{
    for (const SeenElement& element : picture.elements) {
        if (element.kind != SeenElement::Kind::Text || !element.item || element.opacity < kReadable)
            continue;
        // A leading space pushes a label off its column's edge or its button's middle: a
        // text joined from pieces that carry their own separators. A label padded on both
        // sides stays centred.
        const QString& text = element.text;
        if (!text.isEmpty() && text.front().isSpace() && !text.back().isSpace())
            ADD_FAILURE() << where(picture).toStdString() << ": the text of "
                          << describe(element).toStdString() << " starts with a space";
        const QRectF drawn = drawnText(element);
        if (!inside(drawn, element.box))
            ADD_FAILURE() << where(picture).toStdString() << ": the text of "
                          << describe(element).toStdString() << " runs outside its own box";
        if (const QQuickItem* box = boxAround(*element.item)) {
            // A caption put wholly beside a box (an error under its field) is placed there.
            const QRectF frame = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
            if (overlap(drawn, frame) && !inside(drawn, frame))
                ADD_FAILURE() << where(picture).toStdString() << ": the text of "
                              << describe(element).toStdString()
                              << " runs outside the box it sits in";
        }
    }
}

} // namespace

void checkLayout(const ScenePicture& picture)
{
    Walk(picture).run();
    checkTexts(picture);
}
