#pragma once

#include "bench/hub/JsModules.h"
#include "bench/hub/RoundTrips.h"

#include <QString>
#include <optional>
#include <string>

// The official SignalR JavaScript client in a Node child running hub_bench.js: the same
// sequence as OurClientRun, its figures read back as JSON.
class JsClientRun {
public:
    JsClientRun(QString script, JsModules modules);

    // None, with the reason, when Node or the modules are missing or the run fails.
    std::optional<RoundTrips> run(const QString& hubUrl, const std::string& token, int warmup,
        int count, QString* error) const;
    // The client's version as installed, e.g. "11.0.0"; empty when unknown.
    QString version() const;

private:
    QString _script;
    JsModules _modules;
};
