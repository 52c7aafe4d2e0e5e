#pragma once

#include "engine/Node.h"

namespace I18n {
class I18N;
}

// Static texts of a scene: every element under `root` that declares a `textId` property gets
// the text of that key (nothing when the key is missing). Run once when a scene starts; a
// language switch reloads the scene, which runs it again.
class LocalText {
public:
    static void apply(const engine::Node& root, const I18n::I18N& i18n);
};
