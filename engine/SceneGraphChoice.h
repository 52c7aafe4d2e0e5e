#pragma once

namespace engine {

// Picks Qt Quick's software scene graph when the window's OpenGL would draw on the CPU (Mesa's
// llvmpipe or softpipe, as on a machine without a graphics card or under Xvfb): OpenGL
// repaints the whole window with every frame on a dozen threads, the software scene graph only
// the parts that changed. Leaves a choice made in the environment (QT_QUICK_BACKEND,
// QSG_RHI_BACKEND) and the offscreen platform (software already) alone. Before the first window.
void chooseSceneGraph();

} // namespace engine
