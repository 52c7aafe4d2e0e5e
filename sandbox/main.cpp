// rummy-sandbox: the local backend on 127.0.0.1 (see Sandbox).
#include "sandbox/Sandbox.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Must exist before the arguments are read and the event loop runs.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rummy-sandbox"));

    QString error;
    bool exitNow = false;
    const auto settings = SandboxSettings::parse(QCoreApplication::arguments(), &error, &exitNow);
    // No settings means stopping either way: a requested exit prints to stdout and returns 0, bad
    // arguments print to stderr and return 2.
    if (!settings) {
        std::fprintf(exitNow ? stdout : stderr, "%s\n", qPrintable(error));
        return exitNow ? 0 : 2;
    }
    try {
        Sandbox sandbox(*settings);
        sandbox.start();
        // Scripts and tests read the port from this exact line.
        std::printf("sandbox listening on %s\n", qPrintable(sandbox.origin()));
        // Output to a pipe is buffered, so without this a waiting script might not see the line
        // while the loop runs.
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rummy-sandbox: %s\n", e.what());
        return 1;
    }
}
