#include "tests/support/LayoutCheck.h"

#include "engine/InputItem.h"

#include <gtest/gtest.h>

namespace {

// Pixels a box may be passed or shared before it counts: anti-aliased edges and raised text.
constexpr double kSlack = 2;

enum class Reach { None, Text, Button, Field, Surface };

Reach reachOf(const SeenElement& element)
{
    if (element.kind == SeenElement::Kind::Input)
        return Reach::Field;
    if (element.kind == SeenElement::Kind::Text)
        return element.opacity >= 0.1 ? Reach::Text : Reach::None;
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

struct Open {
    const SeenElement* element;
    Reach reach;
};

// The texts, buttons and fields the player can see and reach: a surface drawn later (a page, a
// sheet, a blocker) takes everything that lies wholly under it out of reach.
std::vector<Open> reachable(const std::vector<SeenElement>& elements)
{
    std::vector<Open> open;
    for (const SeenElement& element : elements) {
        const Reach reach = reachOf(element);
        if (reach == Reach::None)
            continue;
        if (reach == Reach::Surface)
            std::erase_if(open, [&element](const Open& below) {
                return inside(below.element->shown, element.shown)
                    && !isAncestor(element.item, below.element->item);
            });
        else
            open.push_back({ &element, reach });
    }
    return open;
}

bool isCloseButton(const SeenElement& element)
{
    const QString name = element.item ? element.item->objectName() : QString();
    return name == QLatin1String("close") || name == QLatin1String("close_btn");
}

// The rectangle a text draws its letters in, in window pixels.
QRectF drawnText(const SeenElement& element);

QString where(const ScenePicture& picture)
{
    return picture.name + (picture.hindi ? QStringLiteral(" (Hindi)") : QString());
}

// The rectangle a text draws its letters in, in window pixels.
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
        if (element.kind != SeenElement::Kind::Text || !element.item || element.opacity < 0.1)
            continue;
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

void checkReachable(const ScenePicture& picture)
{
    const auto open = reachable(picture.elements);
    int closeButtons = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const SeenElement& a = *open[i].element;
        if (open[i].reach == Reach::Button && isCloseButton(a) && ++closeButtons == 2)
            ADD_FAILURE() << where(picture).toStdString() << ": a second close button "
                          << describe(a).toStdString();
        for (std::size_t j = i + 1; j < open.size(); ++j) {
            const SeenElement& b = *open[j].element;
            if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item))
                continue;
            // Texts of one element (a glyph and its label, a check mark and its line) are laid
            // out together; a highlight repeats the very text it lies over.
            const bool texts = open[i].reach == Reach::Text && open[j].reach == Reach::Text
                && a.path != b.path && a.text != b.text;
            const bool controls = open[i].reach != Reach::Text && open[j].reach != Reach::Text;
            if (texts && overlap(drawnText(a) & a.shown, drawnText(b) & b.shown))
                ADD_FAILURE() << where(picture).toStdString() << ": " << describe(b).toStdString()
                              << " is drawn over " << describe(a).toStdString();
            if (controls && overlap(a.shown, b.shown))
                ADD_FAILURE() << where(picture).toStdString() << ": " << describe(a).toStdString()
                              << " and " << describe(b).toStdString() << " overlap";
        }
    }
}

} // namespace

void checkLayout(const ScenePicture& picture)
{
    checkReachable(picture);
    checkTexts(picture);
}
