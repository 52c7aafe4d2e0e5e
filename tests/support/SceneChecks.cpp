#include "tests/support/SceneChecks.h"

#include "tests/support/HindiChecks.h"
#include "tests/support/LayoutCheck.h"

#include <QQuickWindow>

bool sceneChecksWanted()
{
    return qEnvironmentVariable("SCENE_CHECKS") == QStringLiteral("1");
}

void checkScene(QQuickWindow& window, const QString& name, bool hindi)
{
    // Laid out as it is drawn: rows and columns place their children only when a frame is made.
    window.grabWindow();
    const ScenePicture picture { name, hindi, walkScene(window) };
    // Each check of a picture runs here.
    checkLayout(picture);
    checkNoEnglishOnHindiScreens(picture);
    checkDevanagariIsNotLetterSpaced(picture);
    checkHindiButtonLabelsAreCentred(picture);
}
