#pragma once

namespace engine {
class PainterImageProvider;
}

// The result sheet's artwork in the "common" atlas: the row backgrounds "settlement_bg_row"
// and "settlement_bg_title2" (the player's own row) and the winner's "cup". Names already
// present are kept.
void addResultPictures(engine::PainterImageProvider& common);
