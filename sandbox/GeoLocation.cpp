/*
 * Answers place lookups with one fixed JSON reply, built when the routes are installed.
 */
#include "sandbox/GeoLocation.h"

#include "sandbox/HttpRouter.h"

#include <nlohmann/json.hpp>

GeoLocation::GeoLocation(QString country, QString region, QString city)
    : _country(std::move(country))
    , _region(std::move(region))
    , _city(std::move(city))
{
}

void GeoLocation::install(HttpRouter& router) const
{
    // Letter case is ignored; for a country other than India the code and the time zone are sent
    // empty.
    const bool india = _country.compare(QLatin1String("india"), Qt::CaseInsensitive) == 0;
    const nlohmann::json answer = {
        { "status", "success" },
        { "country", _country.toStdString() },
        { "countryCode", india ? "IN" : "" },
        { "regionName", _region.toStdString() },
        { "city", _city.toStdString() },
        { "timezone", india ? "Asia/Kolkata" : "" },
        { "query", "127.0.0.1" },
    };
    // Serialised once; the handler keeps its own copy, so this object may go away after install().
    const QByteArray body = QByteArray::fromStdString(answer.dump());
    const auto handler
        = [body](const QHttpServerRequest&) { return HttpRouter::text("application/json", body); };
    router.route(QHttpServerRequest::Method::Get, QStringLiteral("/json"), handler);
    router.routePrefix(QHttpServerRequest::Method::Get, QStringLiteral("/json/"), handler);
}
