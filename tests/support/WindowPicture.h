#pragma once

#include "engine/Engine.h"
#include "tests/support/SceneChecks.h"

#include <QDir>
#include <QImage>
#include <QString>

// The page renderers' pictures: the window grabbed into the folder named by the environment
// variable `folderVariable` (docs/ when unset), as NAME.png, or NAME-hindi.png in Hindi.
// False when the window cannot be grabbed or the file not written. With SCENE_CHECKS=1 the
// picture's scene also passes the scene checks.
inline bool saveWindowPicture(
    engine::Engine& engine, const char* folderVariable, const QString& name, bool hindi)
{
    if (sceneChecksWanted())
        checkScene(engine.window(), name, hindi);
    const QString folder = qEnvironmentVariable(folderVariable, QStringLiteral("docs"));
    QDir().mkpath(folder);
    const QImage picture = engine.grabWindow();
    const QString file = name + (hindi ? QStringLiteral("-hindi.png") : QStringLiteral(".png"));
    return !picture.isNull() && picture.save(QDir(folder).filePath(file));
}
