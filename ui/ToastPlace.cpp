#include "ui/ToastPlace.h"

#include "engine/InputItem.h"

#include <QQuickItem>
#include <cmath>
#include <vector>

namespace {

constexpr double kStep = 4;
// Room kept free around the toast, so that it never touches what it passes.
constexpr double kMargin = 4;

bool isReadOrPressed(const QQuickItem* item)
{
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")
        || item->inherits("QQuickTextEdit"))
        return true;
    const auto* input = qobject_cast<const engine::InputItem*>(item);
    return input && input->clickable();
}

bool coversScene(const QQuickItem* item, const QQuickItem* scene)
{
    const QRectF rect = item->mapRectToItem(scene, item->boundingRect());
    return rect.contains(scene->boundingRect().adjusted(1, 1, -1, -1));
}

// The rectangles, in the scene's space, of what the player reads or presses, in drawing order;
// a shown blocker over the whole scene drops what came before it.
void collect(const QQuickItem* item, const QQuickItem* scene, const QQuickItem* ignore, QRectF clip,
    std::vector<QRectF>& out)
{
    if (item == ignore || !item->isVisible() || item->opacity() <= 0.01)
        return;
    const QRectF rect = item->mapRectToItem(scene, item->boundingRect());
    if (item->clip())
        clip &= rect;
    if (clip.isEmpty())
        return;
    if (item->objectName() == QLatin1String("block") && coversScene(item, scene))
        out.clear();
    if (isReadOrPressed(item)) {
        const QString text = item->property("text").toString();
        const bool blankText = !item->inherits("QQuickTextInput")
            && item->property("text").isValid() && text.trimmed().isEmpty();
        const QRectF seen = rect & clip;
        if (!blankText && !seen.isEmpty())
            out.push_back(seen);
    }
    for (const QQuickItem* child : item->childItems())
        collect(child, scene, ignore, clip, out);
}

double covered(const std::vector<QRectF>& taken, const QRectF& toast)
{
    double area = 0;
    for (const QRectF& rect : taken) {
        const QRectF common = rect & toast;
        area += common.width() * common.height();
    }
    return area;
}

} // namespace

namespace ToastPlace {

double offsetFor(const QQuickItem* scene, QRectF toast, const QQuickItem* ignore)
{
    std::vector<QRectF> taken;
    collect(scene, scene, ignore, scene->boundingRect(), taken);
    toast.adjust(-kMargin, -kMargin, kMargin, kMargin);
    const double room = (scene->height() - toast.height()) / 2 - kStep;
    double best = 0;
    double bestCover = -1;
    // 0, then down and up by ever larger steps: down first, where the fewest boxes stand.
    for (double shift = 0; shift <= room; shift += kStep) {
        for (const double down : { shift, -shift }) {
            const double cover = covered(taken, toast.translated(0, down));
            if (cover == 0)
                return -down;
            if (bestCover < 0 || cover < bestCover) {
                bestCover = cover;
                best = -down;
            }
            if (shift == 0)
                break;
        }
    }
    return best;
}

} // namespace ToastPlace
