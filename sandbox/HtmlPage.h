#pragma once

#include <QHttpServerResponse>
#include <QString>
#include <cstdint>
#include <string>

// The look shared by the sandbox's web pages, and HTML escaping for every text that did not
// come from this code.
class HtmlPage {
public:
    static const QString Brand;

    static QString escape(const QString& text);
    static QString escape(const std::string& text) { return escape(QString::fromStdString(text)); }
    // A complete page: `bodyHtml` is already HTML, `title` is plain text.
    static QByteArray render(const QString& title, const QString& bodyHtml);
    static QHttpServerResponse response(
        const QString& title, const QString& bodyHtml, int status = 200);
    // Paise as "₹12.50".
    static QString rupees(std::int64_t paise);
};
