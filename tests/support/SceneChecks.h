#pragma once

#include "tests/support/SceneWalk.h"

#include <QString>
#include <vector>

class QQuickWindow;

// One picture of a scene as the renderers take it: its name ("table-menu"), its language and
// what the window shows.
struct ScenePicture {
    QString name;
    bool hindi = false;
    std::vector<SeenElement> elements;
};

// The checks every scene picture must pass. The picture renderers (lobby_shots, table_shots,
// wallet_shots, the result pictures) call checkScene at each picture they take when
// SCENE_CHECKS=1 is set, which is how the test run opens every scene and page the pictures show
// (tests/support/CMakeLists.txt registers those runs); a test may call it directly for a scene
// no renderer opens. A failing check is a test failure naming the picture and the element.
bool sceneChecksWanted();
void checkScene(QQuickWindow& window, const QString& name, bool hindi);
