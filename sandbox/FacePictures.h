#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <string>

class Clock;
class Database;
class HttpRouter;

// Avatar pictures: the stock faces "/face/face_default.png" and "/face/face_1.png" ..
// "/face/face_15.png", drawn once at start-up, and the pictures players upload, kept in the
// database and served under "/face/upload/".
class FacePictures {
public:
    static constexpr int StockCount = 15;
    static constexpr int MaxUploadBytes = 256 * 1024;

    FacePictures(Database& db, Clock& clock);

    static std::string stockPath(int index);
    // The avatar address to store for an upload: an http(s) address as it stands, or a
    // "data:image/png|jpeg;base64," picture saved here (its path returned). Refuses the rest.
    std::string accept(int uid, const std::string& img);

    void install(HttpRouter& router);

private:
    static QByteArray draw(int index);

    Database& _db;
    Clock& _clock;
    QHash<QString, QByteArray> _stock;
};
