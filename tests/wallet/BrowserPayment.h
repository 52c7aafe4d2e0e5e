#pragma once

#include <QString>
#include <QUrl>

// One payment on the sandbox's payment page in Debian's chromium (headless), driven by
// puppeteer-core (tests/wallet/browser): installs the driver when needed, opens `link`, pays or
// cancels, and returns the page's outcome line. The event loop keeps running meanwhile, so an
// in-process sandbox answers the browser. Fails (never skips) when the browser cannot start.
struct BrowserOutcome {
    bool ok = false;
    QString output; // the outcome line, or why it failed
};
BrowserOutcome payInBrowser(const QUrl& link, bool pay);
