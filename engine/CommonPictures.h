#pragma once

#include "engine/PainterImageProvider.h"

// The "common" atlas: button backgrounds "btn_green", "btn_yellow", "btn_grey", the round
// "avatar_frame", a "coin", a "spinner" and the "table_felt". More can be added with
// PainterImageProvider::add.
namespace engine {

void addCommonPictures(PainterImageProvider& provider);

} // namespace engine
