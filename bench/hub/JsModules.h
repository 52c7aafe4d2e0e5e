#pragma once

#include <QString>

// The official SignalR JavaScript client as the hub conformance test installs it: `npm ci` from
// the committed package-lock.json (exact versions, integrity hashes checked, no install
// scripts) into <build>/conformance, reused while the installed lock matches the committed one.
class JsModules {
public:
    // `prefix` receives node_modules; `lockDir` holds package.json and package-lock.json.
    JsModules(QString prefix, QString lockDir);

    // Installs the modules unless they are in place; false with the reason when they cannot be.
    bool ensure(QString* error) const;
    const QString& prefix() const { return _prefix; }

private:
    bool installed() const;

    QString _prefix;
    QString _lockDir;
};
