#pragma once

namespace I18n {

enum class LangType { en = 0, hindi = 1 };

} // namespace I18n
