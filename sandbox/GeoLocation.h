#pragma once

#include <QString>

class HttpRouter;

// The IP-geolocation endpoint "/json/": always the configured place, whatever address asks.
// The query ("fields", "key") is accepted and ignored.
class GeoLocation {
public:
    GeoLocation(QString country, QString region, QString city);
    void install(HttpRouter& router) const;

private:
    QString _country;
    QString _region;
    QString _city;
};
