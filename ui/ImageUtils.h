#pragma once

#include "engine/Node.h"

#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QString>
#include <memory>

namespace QCoro {
template <typename T> class Task;
}

class RemotePictures;

// Player pictures by address, with a cache for the whole process: default faces are drawn
// locally ("image://faces/f_N"), other addresses are downloaded once and kept in memory.
class ImageUtils {
public:
    static ImageUtils& GetInstance();
    static ImageUtils& Instance() { return GetInstance(); }

    // The avatar server's default faces: DefaultImagesURL + "/face_default.png" and
    // "/face_1.png" ... "/face_15.png".
    static QString DefaultImagesURL();
    // Deadline of a whole picture download, milliseconds; each silence is bounded too.
    static inline int DownloadDeadlineMs = 20000;

    // Once: maps the default face addresses to the local faces.
    void Init();

    void SetAsyncImage(const QString& url, engine::Node image);
    // Shows a cached picture at once, otherwise downloads it.
    void LoadRemoteImg(const QString& url, engine::Node image);
    // Downloads, shows and caches the picture; a failure leaves the element as it was.
    QCoro::Task<void> DownloadImage(QString url, engine::Node image);

    // The app's data folder + "/ImageCache/".
    QString path() const;

    // The local face a default address maps to ("f_3"), or "".
    QString localName(const QString& url) const { return _localURLCache.value(url); }
    bool isCached(const QString& url) const;
    int downloadsStarted() const { return _downloadsStarted; }
    // Forgets every downloaded picture (tests).
    void clearRemote();

private:
    ImageUtils();

    void show(const QString& url, engine::Node image) const;

    static inline bool _isInit = false;
    QHash<QString, QString> _localURLCache;
    QHash<QString, QString> _localImgCache;
    std::shared_ptr<RemotePictures> _remoteImgCache;
    QString DefaultImg;
    QNetworkAccessManager _network;
    int _downloadsStarted = 0;
};
