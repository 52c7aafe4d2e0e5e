#pragma once

#include "autoplay/AutoplayOptions.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the command line and the settings file ask of one run of the app.
struct AppOptions {
    QString dataDir;
    QString settingsFile;
    // Deployment addresses; empty means "keep the built-in sandbox default".
    QString server;
    QString baseUrl;
    QString webHost;
    QString avatarHost;
    QString geoHost;
    QString geoKey;
    // Desktop stand-ins for what an Android host reports.
    QString channel;
    QString device;
    QString photoUrl;
    QString supportUrl;
    // Render the window into this PNG after `screenshotAfter` seconds of frame time, then quit.
    QString screenshot;
    double screenshotAfter = 1.0;
    // Print the review of every deal in this hub recording, then exit (nothing else runs).
    QString review;
    // The built-in player (--autoplay and its options).
    AutoplayOptions autoplay;
    // Write the session's hub traffic to this file, or play this file to the app in place of
    // the game server (one of the two at most).
    QString record;
    QString replay;
    // Take commands from standard input (--control).
    bool control = false;
    // Log lines to standard error as well as to the log file (--verbose).
    bool verbose = false;

    // Parses the command line; on a usage error returns nothing and fills `error`. For --help
    // and --version it returns nothing, puts the text to print in `error` and sets `exitNow`.
    static std::optional<AppOptions> parse(
        const QStringList& arguments, QString& error, bool* exitNow = nullptr);

    // Fills the fields the command line left empty from the settings file (the one named by
    // --settings, else rummy.ini in the data folder, when present).
    void readSettingsFile();

    // Writes the deployment addresses into Config.
    void applyToConfig() const;
};
