#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <memory>

// Downloaded pictures by address, shared between ImageUtils and the "remote" picture provider
// of the current engine ("image://remote/<key>").
class RemotePictures {
public:
    static QString keyOf(const QString& url);

    bool contains(const QString& url) const;
    void insert(const QString& url, const QImage& image);
    QImage byKey(const QString& key) const;
    void clear();

private:
    mutable QMutex _mutex; // the provider may be asked from a loader thread
    QHash<QString, QImage> _images; // by key
};

class RemotePictureProvider : public QQuickImageProvider {
public:
    explicit RemotePictureProvider(std::shared_ptr<RemotePictures> pictures);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_ptr<RemotePictures> _pictures;
};
