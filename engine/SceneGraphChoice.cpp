#include "engine/SceneGraphChoice.h"

#include "engine/Log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace engine {

namespace {

// The name of the renderer behind the default OpenGL context, lower case; empty without one.
QByteArray openGlRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer = name ? QByteArray(name).toLower() : QByteArray();
    context.doneCurrent();
    return renderer;
}

} // namespace

void chooseSceneGraph()
{
    // Only a desktop's window system can put OpenGL on the CPU; a phone's driver is its GPU's,
    // and probing it would cost a context at every start.
    const QString platform = QGuiApplication::platformName();
    const bool desktop = platform == QLatin1String("xcb") || platform.startsWith(u"wayland");
    if (!desktop || !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")
        || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return;
    const QByteArray renderer = openGlRenderer();
    if (renderer.contains("llvmpipe") || renderer.contains("softpipe")
        || renderer.contains("swrast")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        log(QStringLiteral("scene graph: software (OpenGL draws on the CPU: %1)")
                .arg(QString::fromUtf8(renderer)));
    }
}

} // namespace engine
