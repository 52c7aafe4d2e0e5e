#pragma once

#include <QUrl>
#include <functional>

// Opening an address with the system (browser, payment app). Only https, http to this machine
// (127.0.0.0/8, ::1, localhost: the local sandbox's pages) and upi: payment links are handed
// over; anything else (file:, javascript:, intent:, plain http to another host ...) is refused
// and logged. Log lines name the scheme and host only: a payment link may carry an order token.
namespace engine {

bool isOpenableUrl(const QUrl& url);

// Returns whether the address was handed to the system.
bool openUrl(const QUrl& url);

// The function that really opens (QDesktopServices::openUrl by default). Tests put in a
// recorder so that no browser starts. Returns the previous one.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

} // namespace engine
