#pragma once

namespace engine {
class PainterImageProvider;
}

// The lobby's pictures in the "common" atlas: the room rows' backgrounds "list_bg1" ...
// "list_bg4" (playable odd and even, unaffordable odd and even), the daily bonus buttons
// "button_green", "button_blue", "button_collected", the add-cash "button_orange", the table
// size marks "seats_2" and "seats_6", the round "avatar_mask" over a square picture and
// "avatar_empty", the avatar shown until the player's picture is known.
void addLobbyPictures(engine::PainterImageProvider& provider);
