/*
 * Draws the built-in avatar pictures in memory, checks and stores the ones players send, and
 * serves both over HTTP. The constructor fills _stock with finished PNG data, and install
 * registers one fixed route per entry plus a prefix route that reads uploads from the avatars
 * table. accept writes the rows which that prefix route later finds by id. The prefix route uses
 * this object on every request, so it must outlive the router's use of it.
 */
#include "sandbox/FacePictures.h"

#include "sandbox/ApiError.h"
#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/HttpRouter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>
#include <SQLiteCpp/Statement.h>

namespace {

// Shared by accept, which builds the stored path from it, and install, which cuts it off again to
// get the id, so both have to use the same text.
const QString kUploadPrefix = QStringLiteral("/face/upload/");

// Background colours of the stock faces, one per face.
const QRgb kBackgrounds[FacePictures::StockCount] = { 0xFFE57373, 0xFFF06292, 0xFFBA68C8,
    0xFF9575CD, 0xFF7986CB, 0xFF64B5F6, 0xFF4FC3F7, 0xFF4DD0E1, 0xFF4DB6AC, 0xFF81C784, 0xFFAED581,
    0xFFDCE775, 0xFFFFD54F, 0xFFFFB74D, 0xFFA1887F };
const QRgb kSkins[] = { 0xFFF1C27D, 0xFFE0AC69, 0xFFC68642, 0xFF8D5524, 0xFFFFDBAC };
const QRgb kHair[] = { 0xFF2C1B10, 0xFF5A3825, 0xFF8B5A2B, 0xFF1B1B1B, 0xFFB55239 };

// Being noreturn, it lets accept end with a refusal and no return value.
[[noreturn]] void refuse(const std::string& message)
{
    throw ApiError(ApiError::Kind::BadRequest, message);
}

} // namespace

FacePictures::FacePictures(Database& db, Clock& clock)
    : _db(db)
    , _clock(clock)
{
    // The client names the stock faces under "/face/default/" too.
    for (const QString& folder : { QStringLiteral("/face/"), QStringLiteral("/face/default/") }) {
        // Each folder gets the default and 15 numbered faces, so _stock ends up with 32 entries.
        _stock.insert(folder + QStringLiteral("face_default.png"), draw(0));
        for (int i = 1; i <= StockCount; ++i)
            _stock.insert(folder + QStringLiteral("face_%1.png").arg(i), draw(i));
    }
}

// Expects 1 to StockCount: the default face is served as face_default.png and has no number.
std::string FacePictures::stockPath(int index)
{
    return "/face/face_" + std::to_string(index) + ".png";
}

// Everything about a face follows from its index, so a face looks the same after each start. Face
// 7, for example, takes skin 2, hair colour 1, background 6, shoulder colour 13 and hair style 1.
// index must lie between 0 and StockCount, as kBackgrounds is read at index - 1.
QByteArray FacePictures::draw(int index)
{
    constexpr int size = 128;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the corners outside the round background are never
    // painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (index == 0) {
        // The default: a grey silhouette.
        p.setBrush(QColor(0xB0BEC5));
        p.drawEllipse(QRectF(0, 0, size, size));
        p.setBrush(QColor(0xECEFF1));
        p.drawEllipse(QRectF(40, 22, 48, 48));
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is the upper half of the
        // ellipse.
        p.drawChord(QRectF(18, 78, 92, 90), 0, 180 * 16);
    } else {
        // The colours repeat every 5 faces and the hair style every 3, so no two of the 15 faces
        // share both skin and style.
        const QColor skin(kSkins[index % 5]);
        const QColor hair(kHair[(index * 3) % 5]);
        p.setBrush(QColor(kBackgrounds[index - 1]));
        p.drawEllipse(QRectF(0, 0, size, size));
        // The offset keeps the shoulders 7 entries away from the background in the 15-colour
        // table, so the two never use the same entry.
        p.setBrush(QColor(kBackgrounds[(index + 6) % StockCount]).darker(120));
        p.drawChord(QRectF(20, 92, 88, 80), 0, 180 * 16); // shoulders
        p.setBrush(skin);
        p.drawEllipse(QRectF(34, 26, 60, 68)); // head
        p.setBrush(hair);
        switch (index % 3) {
        case 0: // short hair
            p.drawChord(QRectF(32, 20, 64, 44), 0, 180 * 16);
            break;
        case 1: { // long hair
            QPainterPath path;
            path.addRoundedRect(QRectF(28, 20, 72, 30), 14, 14);
            path.addRect(QRectF(28, 34, 10, 48));
            path.addRect(QRectF(90, 34, 10, 48));
            p.drawPath(path.simplified());
            break;
        }
        default: // cap
            p.drawRoundedRect(QRectF(30, 18, 68, 22), 10, 10);
            p.drawRect(QRectF(60, 32, 44, 8));
            break;
        }
        p.setBrush(QColor(0x263238));
        p.drawEllipse(QRectF(49, 54, 8, 8 + index % 3));
        p.drawEllipse(QRectF(71, 54, 8, 8 + index % 3));
        // The pen was switched off for the filled shapes, so the mouth needs its own. Its arc runs
        // from 200 to 340 degrees, the lower side of the ellipse, which gives a smile.
        QPen mouth(QColor(0x6D2E2E), 3, Qt::SolidLine, Qt::RoundCap);
        p.setPen(mouth);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(52, 62, 24, 10 + index % 4 * 2), 200 * 16, 140 * 16);
    }
    // Painting has to end before the image is encoded.
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A web address is only checked for form and length; nothing is fetched. A data address is
// decoded, checked and inserted as a new row, leaving the player's earlier pictures alone. uid
// must be an existing account, because avatars.uid is a foreign key.
std::string FacePictures::accept(int uid, const std::string& img)
{
    const QString text = QString::fromStdString(img);
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || img.size() > 2048)
            refuse("The picture address is not valid");
        return img;
    }
    struct Kind {
        const char* prefix;
        const char* mime;
        // The first bytes the decoded data must have, so that the declared type is not taken on
        // its word alone.
        QByteArray magic;
    };
    const Kind kinds[] = { { "data:image/png;base64,", "image/png", QByteArray("\x89PNG", 4) },
        { "data:image/jpeg;base64,", "image/jpeg", QByteArray("\xFF\xD8\xFF", 3) } };
    for (const Kind& k : kinds) {
        if (!text.startsWith(QLatin1String(k.prefix)))
            continue;
        const auto decoded = QByteArray::fromBase64Encoding(
            img.substr(std::strlen(k.prefix)).c_str(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || !decoded.decoded.startsWith(k.magic))
            refuse("The picture could not be read");
        // The limit applies to the decoded bytes: 262144 pass and one more is refused. In base64
        // that is up to 349528 characters.
        if (decoded.decoded.size() > MaxUploadBytes)
            refuse("The picture is too large");
        const std::string id = Crypto::randomHex(12);
        SQLite::Statement q(_db.sql(),
            "INSERT INTO avatars (id, uid, mime, data, created_at) VALUES (?, ?, ?, ?, ?)");
        q.bind(1, id);
        q.bind(2, uid);
        q.bind(3, k.mime);
        q.bind(4, decoded.decoded.constData(), int(decoded.decoded.size()));
        q.bind(5, _clock.now());
        q.exec();
        return kUploadPrefix.toStdString() + id;
    }
    refuse("Unsupported picture: send an http(s) address or a PNG or JPEG data address");
}

void FacePictures::install(HttpRouter& router)
{
    for (auto it = _stock.cbegin(); it != _stock.cend(); ++it) {
        // The handler captures its own QByteArray, which shares the data with _stock instead of
        // copying the pixels.
        const QByteArray png = it.value();
        router.route(QHttpServerRequest::Method::Get, it.key(),
            [png](const QHttpServerRequest&) { return HttpRouter::text("image/png", png); });
    }
    router.routePrefix(
        QHttpServerRequest::Method::Get, kUploadPrefix, [this](const QHttpServerRequest& request) {
            const std::string id = request.url().path().mid(kUploadPrefix.size()).toStdString();
            SQLite::Statement q(_db.sql(), "SELECT mime, data FROM avatars WHERE id = ?");
            q.bind(1, id);
            if (!q.executeStep())
                return HttpRouter::text("text/plain; charset=utf-8", "Not found\n", 404);
            const auto blob = q.getColumn(1);
            // The blob pointer is valid only while the statement lives, so the bytes are copied
            // into a QByteArray before q goes out of scope.
            return HttpRouter::text(QByteArray::fromStdString(q.getColumn(0).getString()),
                QByteArray(static_cast<const char*>(blob.getBlob()), blob.getBytes()));
        });
}
