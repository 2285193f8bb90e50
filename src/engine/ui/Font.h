#pragma once

#include <array>

namespace engine {

/// The regional faces of Noto Sans CJK. Every face covers Latin, Korean, Japanese and Chinese; they differ
/// in how the shared Han characters are drawn. In assets: `font: japanese`.
enum class Font { Latin, Korean, Japanese, Chinese };
constexpr auto enumNames(Font) {
    return std::array{"latin", "korean", "japanese", "chinese"};
}

}  // namespace engine
