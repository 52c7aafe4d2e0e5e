// The yardstick of the start-up figures: the smallest Qt Quick program with a window of the
// app's size, run the way the app runs. It writes "first frame" to standard error when its
// first frame is on screen, then keeps running until it is ended.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject* object, const QUrl&) {
            auto* window = qobject_cast<QQuickWindow*>(object);
            if (!window)
                QCoreApplication::exit(1);
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [] {
                    std::fprintf(stderr, "first frame\n");
                    std::fflush(stderr);
                },
                Qt::SingleShotConnection);
        });
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true; "
                    "color: \"black\" }\n");
    return app.exec();
}
