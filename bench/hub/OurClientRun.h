#pragma once

#include "bench/hub/RoundTrips.h"

#include <QCoroTask>
#include <QString>
#include <string>
#include <vector>

// The project's hub client: connect and "login" once, then `warmup` uncounted and `count`
// counted "heartbeat" round trips, one in flight at a time. Throws with the failing step.
class OurClientRun {
public:
    OurClientRun(QString hubUrl, std::string token, int warmup, int count);

    QCoro::Task<RoundTrips> run();
    // The connection's diagnostic lines, for a failure report.
    const std::vector<std::string>& log() const { return _log; }

private:
    QString _hubUrl;
    std::string _token;
    int _warmup;
    int _count;
    std::vector<std::string> _log;
};
