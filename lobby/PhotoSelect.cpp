/*
 * Lets the player pick an avatar and hands it on as the event "uploadImageSuccess". On Android the
 * gallery request goes to the native host, as the camera request does on any platform. Elsewhere
 * the gallery click opens a lazily made file chooser, whose accepted signal leads through
 * onFileChosen to avatarData and then to the event bus.
 */
#include "lobby/PhotoSelect.h"

#include "engine/SignalRelay.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMetaObject>

using namespace Qt::StringLiterals;

namespace {

const QString galleryPath = u"content/gallery"_s;
const QString cameraPath = u"content/camery"_s;
const QString cancelPath = u"content/cancel"_s;
const QString maskPath = u"mask"_s;

} // namespace

PhotoSelect::PhotoSelect(engine::Node node)
    : NormalPage(std::move(node))
{
    this->node.child(galleryPath).onClick([this] { onGalleryClick(); });
    this->node.child(cameraPath).onClick([this] { onCameraClick(); });
    this->node.child(cancelPath).onClick([this] { close(); });
    engine::Node mask = this->node.child(maskPath);
    mask.onClick([this] { close(); });
    // The backdrop closes the chooser; it is no button to point at.
    mask.setPlainCursor();
}

QStringList PhotoSelect::elementPaths()
{
    return { galleryPath, cameraPath, cancelPath, maskPath };
}

void PhotoSelect::onGalleryClick()
{
#ifdef Q_OS_ANDROID
    Constants::native().takePhoto(1, tWidth, tHeight, cWidth, cHeight, maxSize);
#else
    QObject* chooser = fileChooser();
    if (!chooser)
        return;
    QMetaObject::invokeMethod(chooser, "open");
#endif
}

QObject* PhotoSelect::fileChooser()
{
    // Reusing the chooser also keeps its signal bound once, so one choice is not posted twice.
    if (_chooser)
        return _chooser;
    QVariant made;
    // If the call fails, made stays empty and the pointer is null, so a later click tries again.
    QMetaObject::invokeMethod(this->node.item(), "makeChooser", Q_RETURN_ARG(QVariant, made));
    _chooser = made.value<QObject*>();
    if (_chooser)
        engine::SignalRelay::bind(_chooser, "accepted()",
            [this] { onFileChosen(_chooser->property("selectedFile").toUrl()); });
    return _chooser;
}

void PhotoSelect::onCameraClick()
{
    Constants::native().takePhoto(0, tWidth, tHeight, cWidth, cHeight, maxSize);
    close();
}

bool PhotoSelect::onFileChosen(const QUrl& file)
{
    // A URL that is not a local file gives an empty path, which ends in the unreadable message.
    const auto picture = avatarData(file.toLocalFile());
    if (!picture) {
        PlayerMessage::showText(u"text_photo_unreadable"_s);
        return false;
    }
    close();
    Constants::EventBus().Post(u"uploadImageSuccess"_s, *picture);
    return true;
}

std::optional<QString> PhotoSelect::avatarData(const QString& path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so phone photos are not cut lying on their side.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // The cut is centred: a 600 x 400 picture gives side 400, taken from x = 100, y = 0.
    const int side = std::min(image.width(), image.height());
    const QImage square
        = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side)
              .scaled(cWidth, cHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB32);
    // Tries qualities 90, 75, 60, 45 and 30 and takes the first that fits. The limit counts JPEG
    // bytes; the base64 text is a third longer, up to 51200 characters for 38400 bytes.
    for (int quality = 90; quality >= 30; quality -= 15) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        square.save(&buffer, "JPEG", quality);
        if (bytes.size() <= maxSize)
            return u"data:image/jpeg;base64,"_s + QString::fromLatin1(bytes.toBase64());
    }
    // A picture too large even at quality 30 is treated like an unreadable one.
    return std::nullopt;
}
