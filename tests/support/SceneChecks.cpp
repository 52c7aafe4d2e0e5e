#include "tests/support/SceneChecks.h"

#include "tests/support/HindiChecks.h"

#include <QQuickWindow>

bool sceneChecksWanted()
{
    return qEnvironmentVariable("SCENE_CHECKS") == QStringLiteral("1");
}

void checkScene(QQuickWindow& window, const QString& name, bool hindi)
{
    const ScenePicture picture { name, hindi, walkScene(window) };
    checkNoEnglishOnHindiScreens(picture);
    checkDevanagariIsNotLetterSpaced(picture);
    checkHindiButtonLabelsAreCentred(picture);
}
