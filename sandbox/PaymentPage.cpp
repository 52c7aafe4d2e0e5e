/*
 * Serves one HTML route that shows a deposit order and also takes the choice to pay or cancel it.
 * A POST first hands the choice to Payments, which settles the order; GET and POST then share one
 * path that reads the order back from the ledger and builds the page from what is stored. The page
 * therefore reports the stored outcome, not the choice just posted. The route's handler holds
 * `this`, so the object must outlive the router's use of it.
 */
#include "sandbox/PaymentPage.h"

#include "sandbox/Accounts.h"
#include "sandbox/ApiError.h"
#include "sandbox/HtmlPage.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/Ledger.h"
#include "sandbox/Payments.h"

#include <QUrlQuery>

namespace {

const QString kPrefix = QStringLiteral("/pay/");

QString statusLine(const Ledger::Order& o)
{
    switch (o.status) {
    case Ledger::Pending:
        return QStringLiteral("<p>Waiting for payment.</p>");
    case Ledger::Successful:
        return QStringLiteral("<p class=\"ok\"><b>Payment successful.</b> The amount has been "
                              "added to your balance. You can return to the app.</p>");
    // Takes in every status other than pending and successful, so the stored message has to
    // explain the outcome; it is escaped because it goes into HTML.
    default:
        return QStringLiteral("<p class=\"bad\"><b>Payment not completed.</b> ")
            + HtmlPage::escape(o.statusMsg) + QStringLiteral(" You can return to the app.</p>");
    }
}

} // namespace

PaymentPage::PaymentPage(Payments& payments, Ledger& ledger, Accounts& accounts)
    : _payments(payments)
    , _ledger(ledger)
    , _accounts(accounts)
{
}

void PaymentPage::install(HttpRouter& router)
{
    const auto methods = QHttpServerRequest::Method::Get | QHttpServerRequest::Method::Post;
    router.routePrefix(methods, kPrefix, [this](const QHttpServerRequest& request) {
        const QString id = request.url().path().mid(kPrefix.size());
        int status = 200;
        if (request.method() == QHttpServerRequest::Method::Post) {
            const QUrlQuery form(QString::fromUtf8(request.body()));
            const QString result = form.queryItemValue(QStringLiteral("result"));
            // A missing field reads as an empty string and ends here too, before the order is
            // touched.
            if (result != QLatin1String("success") && result != QLatin1String("fail"))
                return HtmlPage::response(QStringLiteral("Payment"),
                    QStringLiteral("<h1>Payment</h1><p class=\"bad\">Unknown choice.</p>"), 400);
            // Only an ApiError is absorbed. Posting "fail" to a paid order keeps the refusal's
            // HTTP status but still shows "Payment successful".
            try {
                _payments.completeDeposit(id.toStdString(), result == QLatin1String("success"));
            } catch (const ApiError& e) {
                // Already settled or unknown: the page below says which.
                status = e.status();
            }
        }
        // Must come after the settlement, or the page would show the old status. An entry without
        // an order, or with a withdrawal order, gets the same 404 as an unknown id.
        const auto stored = _ledger.find(id.toStdString());
        if (!stored || !stored->entry.order || stored->entry.order->type != Ledger::DepositOrder)
            return HtmlPage::response(QStringLiteral("Payment"),
                QStringLiteral("<h1>Payment</h1><p class=\"bad\">Unknown order.</p>"), 404);
        const Ledger::Order& o = *stored->entry.order;
        const auto account = _accounts.find(stored->entry.uid);
        const QString mobile = account ? QString::fromStdString(account->mobileNo) : QString();
        QString body = QStringLiteral("<h1>Add cash</h1><table>")
            + QStringLiteral("<tr><th>Amount</th><td>") + HtmlPage::rupees(o.amount * 100)
            + QStringLiteral("</td></tr><tr><th>Order</th><td>") + HtmlPage::escape(id)
            + QStringLiteral("</td></tr><tr><th>Player</th><td>")
            + HtmlPage::escape(account ? account->name : std::string())
            + QStringLiteral(" (+91 ******") + HtmlPage::escape(mobile.right(4))
            + QStringLiteral(")</td></tr></table>") + statusLine(o);
        // The buttons exist only while the order is pending; they post back to this same path.
        if (o.status == Ledger::Pending) {
            const QString action = HtmlPage::escape(kPrefix + id);
            body += QStringLiteral("<form method=\"post\" action=\"") + action
                + QStringLiteral("\"><button class=\"pay\" name=\"result\" value=\"success\">Pay ")
                + HtmlPage::rupees(o.amount * 100)
                + QStringLiteral("</button><button class=\"cancel\" name=\"result\" value=\"fail\">"
                                 "Cancel payment</button></form>");
        }
        return HtmlPage::response(QStringLiteral("Payment"), body, status);
    });
}
