#pragma once

namespace engine {
class PainterImageProvider;
}

// The "faces" atlas: ten drawn default player pictures "f_1" ... "f_10".
void addFacePictures(engine::PainterImageProvider& provider);
