/*
 * Hands an address to the system only after its scheme and host pass a check. openUrl() builds a
 * loggable form first, asks isOpenableUrl(), then calls the replaceable function kept in opener(),
 * so a test's replacement sees just the accepted addresses.
 */
#include "engine/OpenUrl.h"

#include "engine/Log.h"

#include <QDesktopServices>
#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace engine {

namespace {

UrlOpener& opener()
{
    static UrlOpener current = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return current;
}

bool isLoopbackHost(const QString& host)
{
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    // Text that is not a literal address gives a null QHostAddress without a DNS lookup, so no
    // other host name passes.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool isOpenableUrl(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return !url.host().isEmpty();
    if (scheme == u"http")
        return isLoopbackHost(url.host());
    return scheme == u"upi";
}

bool openUrl(const QUrl& url)
{
    const QString where
        = url.scheme() + u':' + (url.host().isEmpty() ? QString() : u"//"_s + url.host());
    if (!isOpenableUrl(url)) {
        log(u"open url refused: %1"_s.arg(where));
        return false;
    }
    // An empty function counts as a failure; calling it would throw std::bad_function_call.
    const bool opened = opener() && opener()(url);
    log(u"open url %1: %2"_s.arg(where, opened ? u"handed over"_s : u"failed"_s));
    return opened;
}

UrlOpener setUrlOpener(UrlOpener replacement)
{
    return std::exchange(opener(), std::move(replacement));
}

} // namespace engine
