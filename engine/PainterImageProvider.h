#pragma once

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickImageProvider>
#include <functional>

namespace engine {

// An atlas of drawn pictures ("image://ATLAS/NAME"): each name has a painter and a default size.
// A picture is drawn at the size the Image asks for (its sourceSize), so it stays crisp at any
// screen density. The painter draws in its default size's units; other sizes are scaled. An
// unknown name gives a null image (the Image shows nothing and reports an error).
class PainterImageProvider : public QQuickImageProvider {
public:
    using Painter = std::function<void(QPainter& painter)>;

    explicit PainterImageProvider(QString atlas);

    void add(const QString& name, QSize defaultSize, Painter painter);
    bool has(const QString& name) const;
    QStringList names() const;
    QString atlas() const { return _atlas; }

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    struct Entry {
        QSize defaultSize;
        Painter painter;
    };

    QString _atlas;
    mutable QMutex _mutex; // Images marked asynchronous are drawn on a loader thread
    QHash<QString, Entry> _entries;
};

} // namespace engine
