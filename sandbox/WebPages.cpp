/*
 * Serves a fixed set of public HTML pages, one GET route for each entry of a table. install()
 * walks the table once, converts the texts and hands the router a callback that builds the
 * response on every request. Adding a page takes only a new entry.
 */
#include "sandbox/WebPages.h"

#include "sandbox/HtmlPage.h"
#include "sandbox/HttpRouter.h"

namespace {

// Holds plain pointers to string literals, which live as long as the program, so nothing here is
// owned or freed.
struct Page {
    const char* path;
    const char* title;
    const char* body; // HTML, fixed text
};

// Each path is registered exactly as spelled here, so editing one changes the page's address. Some
// texts restate facts kept elsewhere: the four excluded states also stand in the seeded
// illegal_state_list, and the table sizes of 2 and 6 in the seeded rooms. Change them together.
const Page kPages[] = {
    { "/privacy-policy.html", "Privacy Policy",
        "<h1>Privacy Policy</h1>"
        "<p>We collect only what we need to run your account: your mobile number, the details you "
        "give for identity verification (KYC), your transactions and basic information about "
        "your device.</p>"
        "<p>We use this information to sign you in, to process deposits and withdrawals, to meet "
        "our legal duties (including tax deduction and age checks) and to keep games fair.</p>"
        "<p>We never sell your personal data. Payment partners receive only what a payment "
        "needs. You may ask us at any time for a copy of your data or for its deletion, subject "
        "to the records the law requires us to keep.</p>" },
    { "/tems-condition.html", "Terms and Conditions",
        "<h1>Terms and Conditions</h1>"
        "<ol><li>You must be 18 or older and resident in a state of India where online rummy for "
        "stakes is permitted. Players from Telangana, Andhra Pradesh, Sikkim and Nagaland may not "
        "play.</li>"
        "<li>One account per person. Accounts are personal and may not be transferred.</li>"
        "<li>Rummy is a game of skill. Any collusion, use of software assistance or multiple "
        "accounts leads to closure of the accounts involved.</li>"
        "<li>Withdrawals require a verified mobile number, PAN and address proof. Tax is "
        "deducted as required by law.</li>"
        "<li>Bonus amounts may only be used at the tables and cannot be withdrawn.</li></ol>" },
    { "/refund-policy.html", "Refund Policy",
        "<h1>Refund Policy</h1>"
        "<p>Deposits are added to your deposit balance as soon as the payment is confirmed. If "
        "money left your bank but the deposit did not reach your balance, it is either credited "
        "or returned to the source within 5 to 7 working days.</p>"
        "<p>A withdrawal that your bank rejects is returned to your winnings balance. Entry fees "
        "of games that were cancelled by us are refunded in full.</p>" },
    { "/contact.html", "Contact Us",
        "<h1>Contact Us</h1>"
        "<p>Our support team answers every day from 9:00 to 21:00 IST.</p>"
        "<p>In the app: open the menu and tap Support to chat with us.</p>"
        "<p>E-mail: support@rummy-sandbox.example</p>"
        "<p>Please mention your account number and, for payments, the transaction id.</p>" },
    { "/about-us.html", "About Us",
        "<h1>About Us</h1>"
        "<p>Rummy Sandbox brings the classic 13-card Indian rummy to your phone: Points, Pool and "
        "Deals rummy at tables of 2 and 6 players, for cash or for free practice.</p>"
        "<p>We care about fair play, fast withdrawals and responsible gaming. Set your limits, "
        "take breaks and play for fun.</p>" },
};

} // namespace

void WebPages::install(HttpRouter& router)
{
    for (const Page& page : kPages) {
        // Titles and paths are read as Latin-1, one character per byte, so they must stay within
        // that set; a ₹ in a title would come out as three wrong characters. Bodies are decoded as
        // UTF-8 and may hold any character.
        const QString title = QLatin1String(page.title);
        const QString body = QString::fromUtf8(page.body);
        // The strings are captured by value because the callback runs long after this loop's
        // locals are gone. QString shares its data, so the copies are cheap.
        router.route(QHttpServerRequest::Method::Get, QLatin1String(page.path),
            [title, body](const QHttpServerRequest&) { return HtmlPage::response(title, body); });
    }
}
