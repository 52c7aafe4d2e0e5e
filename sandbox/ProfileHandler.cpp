#include "sandbox/ProfileHandler.h"

#include "sandbox/Accounts.h"
#include "sandbox/ApiError.h"
#include "sandbox/FacePictures.h"
#include "sandbox/RestApi.h"

#include <QString>
#include <QStringDecoder>

namespace {

constexpr int kMaxName = 20;

// Control characters, format characters (direction overrides, zero-width marks, the byte
// order mark) and line or paragraph separators: invisible, or they rearrange the text around
// them where other players see the name.
bool hasHiddenCharacters(const std::string& utf8)
{
    // Decoded as sent: the default decoder would drop a leading byte order mark unseen.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    for (const char32_t code : text.toUcs4()) {
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Letters that draw nothing: the Hangul fillers, which a name could be made of to look blank.
bool isFiller(char32_t code)
{
    return code == 0x115F || code == 0x1160 || code == 0x3164 || code == 0xFFA0;
}

// Whether the name shows at least one letter or digit: spaces, marks, symbols such as the blank
// Braille pattern, private-use characters and fillers alone leave the seat's name blank.
bool hasVisibleLetterOrDigit(const std::string& utf8)
{
    for (const char32_t code : QString::fromStdString(utf8).toUcs4()) {
        if (isFiller(code))
            continue;
        if (QChar::isLetterOrNumber(code))
            return true;
    }
    return false;
}

} // namespace

ProfileHandler::ProfileHandler(Accounts& accounts, FacePictures& faces)
    : _accounts(accounts)
    , _faces(faces)
{
}

void ProfileHandler::install(RestApi& api)
{
    using Access = RestApi::Access;
    const nlohmann::json none = nlohmann::json::object();

    api.get("user/profile/get", Access::Player,
        [this](ApiRequest& r) { return _accounts.profile(r.uid(), r.origin()); });

    api.post("user/profile/rbi/update", Access::Player, [this, none](ApiRequest& r) {
        _accounts.clearNeedRbi(r.uid());
        return none;
    });

    api.post("user/profile/name/update", Access::Player, [this, none](ApiRequest& r) {
        const std::string name = r.bodyText("name", std::nullopt, 256);
        if (name.empty())
            throw ApiError(ApiError::Kind::BadRequest, "Please enter a name");
        if (QString::fromStdString(name).size() > kMaxName)
            throw ApiError(ApiError::Kind::BadRequest, "The name can have at most 20 characters");
        if (hasHiddenCharacters(name) || !hasVisibleLetterOrDigit(name))
            throw ApiError(ApiError::Kind::BadRequest,
                "The name cannot contain invisible, control or text-direction characters");
        _accounts.set(r.uid(), Accounts::Field::Name, name);
        r.setMessage("Name updated");
        return none;
    });

    api.post("user/profile/img/upload", Access::Player, [this](ApiRequest& r) -> nlohmann::json {
        const std::string img = r.bodyText("img", std::nullopt, FacePictures::MaxUploadBytes * 2);
        const std::string stored = _faces.accept(r.uid(), img);
        _accounts.set(r.uid(), Accounts::Field::Img, stored);
        r.setMessage("Picture updated");
        return { { "img", Accounts::absoluteUrl(stored, r.origin()) } };
    });

    api.post("user/phone-info", Access::Player, [this, none](ApiRequest& r) {
        _accounts.set(r.uid(), Accounts::Field::PhoneInfo, r.bodyText("phoneInfo", "", 4096));
        return none;
    });

    api.post("user/campaign_tag", Access::Player, [this, none](ApiRequest& r) {
        _accounts.set(r.uid(), Accounts::Field::CampaignTag, r.bodyText("campaignTag", "", 1024));
        return none;
    });
}
