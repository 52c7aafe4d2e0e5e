/*
 * Holds the program's settings as static members with their starting values, and looks up room and
 * channel entries in the game configuration. The lookups read gameConfig as it is at the time of
 * the call and hand out copies, so a result does not follow later changes. The page addresses are
 * strings put together from webHost in advance, which is why the host has to be changed through
 * setWebHost().
 */
#include "core/Config.h"

#include <algorithm>

namespace {
namespace pages {
constexpr const char* privacy = "/privacy-policy.html";
constexpr const char* terms = "/tems-condition.html";
constexpr const char* refund = "/refund-policy.html";
constexpr const char* contact = "/contact.html";
constexpr const char* about = "/about-us.html";
} // namespace pages
} // namespace

// Defined in one place so that the web addresses are built after webHost.
std::string Config::gameName = "KV2";
bool Config::allowHotLoad = true;
std::string Config::baseUrl = "http://127.0.0.1:8765/api";
std::string Config::battleNode;
std::string Config::webHost = "http://127.0.0.1:8765";
std::string Config::privacyUrl = webHost + pages::privacy;
std::string Config::termsUrl = webHost + pages::terms;
std::string Config::refundUrl = webHost + pages::refund;
std::string Config::contactUrl = webHost + pages::contact;
std::string Config::aboutUrl = webHost + pages::about;
std::string Config::appVersion = "11";
std::string Config::packageChannel = "talbrix0220";
std::string Config::accessToken;
std::string Config::region;
GameConfig Config::gameConfig;
bool Config::isLegalState = true;
bool Config::thirdMode = true;
std::string Config::userPhoneInfo;
std::string Config::lang = "en";
float Config::otpTimer = 0;
std::string Config::city;
std::string Config::country;
bool Config::rechargeShowTip = false;
std::string Config::payMode = "GOOGLE";
// The underscore is needed because `register` is a reserved word in C++.
bool Config::register_ = false;
std::vector<std::string> Config::apps;
std::string Config::avatarHost = "http://127.0.0.1:8765";
std::string Config::ipServiceHost = "http://127.0.0.1:8765";
std::string Config::ipServiceKey;

namespace {

// A template because the lists may differ in their entry type. Only the IRoomConfig part of the
// entry is copied, and the first entry wins if a mode is there twice.
template <class Entry> std::optional<IRoomConfig> findMode(const std::vector<Entry>& list, int mode)
{
    const auto it = std::find_if(
        list.begin(), list.end(), [mode](const Entry& entry) { return entry.mode == mode; });
    if (it == list.end())
        return std::nullopt;
    return static_cast<const IRoomConfig&>(*it);
}

// The pointer leads into `list` and holds only until that vector changes; getChannelConfig()
// copies the entry at once.
const IChannelConfig* findChannel(const std::vector<IChannelConfig>& list, const std::string& name)
{
    const auto it = std::find_if(list.begin(), list.end(),
        [&name](const IChannelConfig& entry) { return entry.channel == name; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

std::optional<IRoomConfig> Config::getRoomConfig(int type, int mode)
{
    switch (type) {
    case 1:
        return findMode(gameConfig.points_config, mode);
    case 2:
        return findMode(gameConfig.pool_config, mode);
    case 3:
        return findMode(gameConfig.deals_config, mode);
    // An unknown type gives the same empty result as a mode that is not in its list.
    default:
        return std::nullopt;
    }
}

std::optional<IChannelConfig> Config::getChannelConfig()
{
    const auto& list = gameConfig.channel_config;
    if (const auto* entry = findChannel(list, packageChannel))
        return *entry;
    // Used only when the package's own channel has no entry; the result is empty if there is no
    // "default" either.
    if (const auto* entry = findChannel(list, "default"))
        return *entry;
    return std::nullopt;
}

// Assigning webHost alone would leave the five addresses on the old host. A new page address has
// to be added here as well as to the definitions above.
void Config::setWebHost(const std::string& host)
{
    webHost = host;
    privacyUrl = host + pages::privacy;
    termsUrl = host + pages::terms;
    refundUrl = host + pages::refund;
    contactUrl = host + pages::contact;
    aboutUrl = host + pages::about;
}
