#pragma once

namespace engine {
class PainterImageProvider;
}

// The table's pictures in the "common" atlas: the network quality icons "icon_net_1" (good)
// to "icon_net_4" (lost). Adding them twice changes nothing.
void addTablePictures(engine::PainterImageProvider& common);
