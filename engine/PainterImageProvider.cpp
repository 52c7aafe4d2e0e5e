/*
 * Keeps painters by name and renders one into a fresh image when Qt Quick requests its picture.
 * The entry table is guarded by one mutex, because requests may come from a loader thread.
 * requestImage() copies the entry out and paints without the lock, so a slow painter does not hold
 * up add() or another request.
 */
#include "engine/PainterImageProvider.h"

#include "engine/Log.h"

using namespace Qt::StringLiterals;

namespace engine {

PainterImageProvider::PainterImageProvider(QString atlas)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , _atlas(std::move(atlas))
{
}

void PainterImageProvider::add(const QString& name, QSize defaultSize, Painter painter)
{
    QMutexLocker lock(&_mutex);
    _entries.insert(name, Entry { defaultSize, std::move(painter) });
}

bool PainterImageProvider::has(const QString& name) const
{
    QMutexLocker lock(&_mutex);
    return _entries.contains(name);
}

QStringList PainterImageProvider::names() const
{
    QMutexLocker lock(&_mutex);
    return _entries.keys();
}

QImage PainterImageProvider::requestImage(
    const QString& id, QSize* size, const QSize& requestedSize)
{
    Entry entry;
    {
        QMutexLocker lock(&_mutex);
        const auto it = _entries.constFind(id);
        if (it == _entries.constEnd()) {
            lock.unlock();
            log(u"picture %1/%2: no such picture"_s.arg(_atlas, id));
            return {};
        }
        entry = *it;
    }
    const QSize base = entry.defaultSize;
    QSize target = requestedSize;
    // A side of 0 or less is unspecified and follows from the other by the default proportions: a
    // 200x100 default with only height 50 requested gives 50 * 200 / 100 = 100 wide. qMax keeps
    // the result at one pixel or more.
    if (target.width() <= 0 && target.height() <= 0)
        target = base;
    else if (target.width() <= 0)
        target.setWidth(qMax(1, target.height() * base.width() / base.height()));
    else if (target.height() <= 0)
        target.setHeight(qMax(1, target.width() * base.height() / base.width()));

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The axes scale separately, so a 200x100 picture requested at 100x100 is squeezed by 0.5
    // across and 1 down.
    painter.scale(double(target.width()) / base.width(), double(target.height()) / base.height());
    entry.painter(painter);
    painter.end();
    if (size)
        *size = target;
    return image;
}

} // namespace engine
