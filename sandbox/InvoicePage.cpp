#include "sandbox/InvoicePage.h"

#include "sandbox/Accounts.h"
#include "sandbox/Clock.h"
#include "sandbox/Crypto.h"
#include "sandbox/Database.h"
#include "sandbox/GameConfigStore.h"
#include "sandbox/HtmlPage.h"
#include "sandbox/HttpRouter.h"

#include <QDateTime>
#include <SQLiteCpp/Statement.h>
#include <cmath>

namespace {

const QString kPrefix = QStringLiteral("/invoice/");

QString indiaDate(std::int64_t unixSeconds)
{
    return QDateTime::fromSecsSinceEpoch(unixSeconds + Clock::IndiaOffset, Qt::UTC)
        .toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}

} // namespace

InvoicePage::InvoicePage(
    Database& db, Clock& clock, Accounts& accounts, const GameConfigStore& config)
    : _db(db)
    , _clock(clock)
    , _accounts(accounts)
    , _config(config)
{
}

std::string InvoicePage::create(int uid)
{
    const std::string token = Crypto::randomToken();
    SQLite::Statement q(
        _db.sql(), "INSERT INTO invoices (digest, uid, created_at) VALUES (?, ?, ?)");
    q.bind(1, Crypto::tokenDigest(token));
    q.bind(2, uid);
    q.bind(3, _clock.now());
    q.exec();
    return kPrefix.toStdString() + token;
}

void InvoicePage::install(HttpRouter& router)
{
    router.routePrefix(
        QHttpServerRequest::Method::Get, kPrefix, [this](const QHttpServerRequest& request) {
            const std::string token = request.url().path().mid(kPrefix.size()).toStdString();
            SQLite::Statement q(
                _db.sql(), "SELECT uid FROM invoices WHERE digest = ? AND created_at > ?");
            q.bind(1, Crypto::tokenDigest(token));
            q.bind(2, _clock.now() - Lifetime);
            const auto account
                = q.executeStep() ? _accounts.find(q.getColumn(0).getInt()) : std::nullopt;
            if (!account)
                return HtmlPage::response(QStringLiteral("Invoice"),
                    QStringLiteral(
                        "<h1>Invoice</h1><p class=\"bad\">This invoice link is no longer "
                        "valid. Please open it again from the app.</p>"),
                    404);

            QString rows;
            std::int64_t paid = 0;
            std::int64_t gst = 0;
            SQLite::Statement d(_db.sql(),
                "SELECT id, amount, created_at FROM transactions WHERE uid = ? AND order_type = 1 "
                "AND order_status = 1 ORDER BY created_at");
            d.bind(1, account->uid);
            while (d.executeStep()) {
                const std::int64_t amount = d.getColumn(1).getInt64() * 100;
                const std::int64_t tax = std::llround(double(amount) * _config.gstRate());
                paid += amount;
                gst += tax;
                rows += QStringLiteral("<tr><td>") + indiaDate(d.getColumn(2).getInt64())
                    + QStringLiteral("</td><td>") + HtmlPage::escape(d.getColumn(0).getString())
                    + QStringLiteral("</td><td>") + HtmlPage::rupees(amount - tax)
                    + QStringLiteral("</td><td>") + HtmlPage::rupees(tax)
                    + QStringLiteral("</td><td>") + HtmlPage::rupees(amount)
                    + QStringLiteral("</td></tr>");
            }
            if (rows.isEmpty())
                rows = QStringLiteral("<tr><td colspan=\"5\">No deposits yet.</td></tr>");
            const QString body = QStringLiteral("<h1>Tax invoice</h1><p>Issued to <b>")
                + HtmlPage::escape(account->name) + QStringLiteral("</b>, account ")
                + QString::number(account->uid) + QStringLiteral(", mobile +")
                + HtmlPage::escape(account->mobileNo) + QStringLiteral("<br>Date: ")
                + indiaDate(_clock.now())
                + QStringLiteral("</p><table><tr><th>Date</th><th>Order</th><th>Value</th>"
                                 "<th>GST</th><th>Total</th></tr>")
                + rows + QStringLiteral("<tr><th colspan=\"3\">Total</th><th>")
                + HtmlPage::rupees(gst) + QStringLiteral("</th><th>") + HtmlPage::rupees(paid)
                + QStringLiteral("</th></tr></table>");
            return HtmlPage::response(QStringLiteral("Invoice"), body);
        });
}
