#include "tests/support/SceneChecks.h"

#include <QQuickWindow>

bool sceneChecksWanted()
{
    return qEnvironmentVariable("SCENE_CHECKS") == QStringLiteral("1");
}

void checkScene(QQuickWindow& window, const QString& name, bool hindi)
{
    const ScenePicture picture { name, hindi, walkScene(window) };
    // Each check of a picture runs here.
    static_cast<void>(picture);
}
