#pragma once

#include <QByteArray>
#include <QtGlobal>

// Makes the Qt application created next run its event loop on Qt's own dispatcher instead of
// GLib's main loop. GLib's loop writes its wake-up descriptor whenever a socket notifier is
// switched on or off (each WebSocket frame sent switches one twice) and polls more descriptors
// per turn; Qt's own loop does neither, and it is the loop the app runs on Android. Nothing in
// the app uses a GLib main-loop source (the sound stack runs its own thread). Call it first in
// main, before the QCoreApplication or QGuiApplication.
inline void useQtEventDispatcher()
{
    qputenv("QT_NO_GLIB", QByteArrayLiteral("1"));
}
