/*
 * Puts the picture of an address on an element. A default face address resolves through
 * `_localURLCache` to a name in the "faces" atlas; another address is looked up in the memory
 * cache shared with the "remote" provider, and downloaded if absent. Only a decodable picture
 * within the size limit enters that cache, so a failed address is tried again at the next request.
 */
#include "ui/ImageUtils.h"

#include "core/Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PainterImageProvider.h"
#include "net/ReplyLimits.h"
#include "registry/Constants.h"
#include "ui/FacePictures.h"
#include "ui/RemotePictures.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QNetworkReply>
#include <QQmlEngine>

namespace {

const QString facesAtlas = QStringLiteral("faces");
const QString remoteAtlas = QStringLiteral("remote");
constexpr qint64 kMaxPictureBytes = 4 * 1024 * 1024;

// The current engine gets the two picture atlases the first time a picture is shown in it.
void ensureProviders(const std::shared_ptr<RemotePictures>& remote)
{
    auto* engine = engine::Engine::current();
    // The faces atlas stands for both, as they are added together; a new engine has neither and
    // gets its own.
    if (!engine || engine->qml().imageProvider(facesAtlas))
        return;
    auto* faces = new engine::PainterImageProvider(facesAtlas);
    addFacePictures(*faces);
    engine->addImageProvider(facesAtlas, faces);
    // Shares the cache object, so a picture inserted later is served without adding the provider
    // again.
    engine->addImageProvider(remoteAtlas, new RemotePictureProvider(remote));
}

} // namespace

ImageUtils& ImageUtils::GetInstance()
{
    static ImageUtils instance;
    if (!_isInit)
        instance.Init();
    return instance;
}

ImageUtils::ImageUtils()
    : _remoteImgCache(std::make_shared<RemotePictures>())
{
}

QString ImageUtils::DefaultImagesURL()
{
    return QString::fromStdString(Config::avatarHost) + QStringLiteral("/face/default");
}

void ImageUtils::Init()
{
    if (_isInit)
        return;
    _isInit = true;
    const QString base = DefaultImagesURL();
    _localURLCache.insert(
        base + QStringLiteral("/face_default.png"), QStringLiteral("face_default"));
    // Fifteen addresses share ten faces: 10 maps to "f_10", 11 wraps to "f_1" and 15 to "f_5".
    for (int n = 1; n <= 15; ++n)
        _localURLCache.insert(QStringLiteral("%1/face_%2.png").arg(base).arg(n),
            QStringLiteral("f_") + QString::number((n - 1) % 10 + 1));
    DefaultImg = QStringLiteral("f_1");
}

QString ImageUtils::path() const
{
    return Constants::dataDir() + QStringLiteral("/ImageCache/");
}

bool ImageUtils::isCached(const QString& url) const
{
    return _localImgCache.contains(url) || _remoteImgCache->contains(url);
}

void ImageUtils::clearRemote()
{
    _remoteImgCache->clear();
}

void ImageUtils::SetAsyncImage(const QString& url, engine::Node image)
{
    LoadRemoteImg(url, image);
}

void ImageUtils::LoadRemoteImg(const QString& url, engine::Node image)
{
    ensureProviders(_remoteImgCache);
    // A default face is drawn here rather than fetched ("face_default" is the first face).
    if (!_localImgCache.contains(url) && _localURLCache.contains(url)) {
        const QString name = _localURLCache.value(url);
        _localImgCache.insert(url, name == u"face_default" ? DefaultImg : name);
    }
    if (isCached(url)) {
        show(url, image);
        return;
    }
    // The returned task is dropped; a QCoro task starts at once and runs on by itself.
    DownloadImage(url, image);
}

// The parameters are copies because the coroutine goes on after the caller has returned.
QCoro::Task<void> ImageUtils::DownloadImage(QString url, engine::Node image)
{
    ++_downloadsStarted;
    QNetworkRequest request { QUrl(url) };
    request.setTransferTimeout(10000);
    std::unique_ptr<QNetworkReply> reply(_network.get(request));
    const ReplyLimits limits(*reply, DownloadDeadlineMs, kMaxPictureBytes);
    co_await reply.get();
    // Checked before the reply's own error, so that a breached limit is logged with its own
    // reason.
    if (limits.breach() != ReplyLimits::Breach::None) {
        engine::log(QStringLiteral("picture download failed: ") + limits.reason());
        co_return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        engine::log(QStringLiteral("picture download failed: ") + reply->errorString());
        co_return;
    }
    // One byte more than allowed is read, so an oversized body shows as 4194305 bytes instead of
    // passing as a cut-off picture.
    const QByteArray bytes = reply->read(kMaxPictureBytes + 1);
    const QImage picture = QImage::fromData(bytes);
    if (bytes.size() > kMaxPictureBytes || picture.isNull()) {
        engine::log(QStringLiteral("picture download gave no picture"));
        co_return;
    }
    // Two requests for one address may both download it when it was not cached at the start; the
    // first to finish fills the cache, and both elements are still shown the picture.
    if (_remoteImgCache->contains(url)) {
        engine::log(QStringLiteral("LoadRemoteImg7 ContainsKey = ") + image.name());
    } else {
        _remoteImgCache->insert(url, picture);
    }
    show(url, image);
}

void ImageUtils::show(const QString& url, engine::Node image) const
{
    if (const auto local = _localImgCache.find(url); local != _localImgCache.end()) {
        image.setPicture(facesAtlas, local.value());
        return;
    }
    image.setPictureUrl(QUrl(QStringLiteral("image://remote/") + RemotePictures::keyOf(url)));
}
