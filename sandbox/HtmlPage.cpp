/*
 * Builds the sandbox's HTML pages: a plain title and ready-made body go into one fixed frame,
 * which is then wrapped as an HTTP response. Only the title and the brand are escaped on the way,
 * so callers must escape foreign text before they put it into the body.
 */
#include "sandbox/HtmlPage.h"

#include "sandbox/HttpRouter.h"

const QString HtmlPage::Brand = QStringLiteral("Rummy Sandbox");

// Works one character at a time, and quotes are replaced too, so the result also fits inside a
// quoted attribute. Escape a text once only: a second pass turns "&amp;" into "&amp;amp;".
QString HtmlPage::escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QByteArray HtmlPage::render(const QString& title, const QString& bodyHtml)
{
    const QString page = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<title>%1 - %2</title><style>"
        "body{font-family:sans-serif;margin:0;background:#f4f6f8;color:#222}"
        "header{background:#0b5d3b;color:#fff;padding:14px 20px;font-size:20px;font-weight:bold}"
        "main{max-width:760px;margin:20px auto;background:#fff;padding:20px 28px;"
        "border-radius:8px;box-shadow:0 1px 4px rgba(0,0,0,.1)}"
        "h1{font-size:22px}table{border-collapse:collapse;width:100%}"
        "td,th{border-bottom:1px solid #ddd;padding:6px;text-align:left}"
        "button{font-size:16px;padding:10px 22px;margin:8px 8px 0 0;border:0;border-radius:6px;"
        "cursor:pointer}.pay{background:#0b8a55;color:#fff}.cancel{background:#ccc}"
        ".ok{color:#0b8a55}.bad{color:#b3261e}footer{text-align:center;color:#888;"
        "font-size:12px;padding:16px}"
        "</style></head><body><header>%2</header><main>%3</main>"
        "<footer>%2 &middot; a local test service, no real money moves</footer></body></html>\n");
    // The three-argument arg() fills all markers in one pass, so a "%1" within the title or body
    // stays as written; chained calls would substitute into it.
    return page.arg(escape(title), escape(Brand), bodyHtml).toUtf8();
}

QHttpServerResponse HtmlPage::response(const QString& title, const QString& bodyHtml, int status)
{
    return HttpRouter::text("text/html; charset=utf-8", render(title, bodyHtml), status);
}

// The sign is split off first because / and % would otherwise both carry it. Thus -1205 gives
// "-₹12.05" and -5 gives "-₹0.05", the paise padded to two digits.
QString HtmlPage::rupees(std::int64_t paise)
{
    const QString sign = paise < 0 ? QStringLiteral("-") : QString();
    const std::int64_t a = paise < 0 ? -paise : paise;
    return sign + QStringLiteral("₹") + QString::number(a / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}
