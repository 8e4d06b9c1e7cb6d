#pragma once

#include "bake/core/Content.h"

#include <string_view>

namespace grumbleton::bake {

/// Plans every property list of content/data, content/story and content/text. One that has text
/// sources is written per language, with English wherever a language has nothing of its own.
void planPropertyLists(const Content& content, Plan& plan);

/// Every text that a language can show, one after another, for choosing the glyphs of its fonts.
std::string textsOfLanguage(const Content& content, std::string_view language);

/// The top-level key in content/text whose map translates the words in pictures.
inline constexpr std::string_view kCaptionsKey = "captions";

} // namespace grumbleton::bake
