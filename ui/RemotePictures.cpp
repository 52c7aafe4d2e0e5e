/*
 * Stores pictures under a hash of their address and serves them to the image provider by that key.
 * insert and contains take the address and hash it, while the provider passes its image id
 * straight to byKey; one mutex guards the map they share.
 */
#include "ui/RemotePictures.h"

#include <QCryptographicHash>

QString RemotePictures::keyOf(const QString& url)
{
    // Hex digits need no escaping inside an image address.
    return QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool RemotePictures::contains(const QString& url) const
{
    QMutexLocker lock(&_mutex);
    return _images.contains(keyOf(url));
}

void RemotePictures::insert(const QString& url, const QImage& image)
{
    QMutexLocker lock(&_mutex);
    _images.insert(keyOf(url), image);
}

QImage RemotePictures::byKey(const QString& key) const
{
    QMutexLocker lock(&_mutex);
    // An unknown key gives a null image, which requestImage passes on unscaled.
    return _images.value(key);
}

void RemotePictures::clear()
{
    QMutexLocker lock(&_mutex);
    _images.clear();
}

RemotePictureProvider::RemotePictureProvider(std::shared_ptr<RemotePictures> pictures)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , _pictures(std::move(pictures))
{
}

QImage RemotePictureProvider::requestImage(
    const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = _pictures->byKey(id);
    // Fits the picture within the asked size: 400x200 asked at 100x100 becomes 100x50.
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}
