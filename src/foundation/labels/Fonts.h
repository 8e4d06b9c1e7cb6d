#pragma once

namespace grumbleton {

// The bitmap fonts (content/fonts), with their letter size and line height in points at scale 1.

/// 16 on 20: buttons, names and captions, usually at a scale of 1.25 to 2.5.
inline constexpr const char* kFontCaption = "font_01.fnt";
/// 24 on 28: prices, amounts and levels.
inline constexpr const char* kFontAmount = "font_02en.fnt";
/// 23 on 28: descriptions and other running text.
inline constexpr const char* kFontBody = "title_00ch.fnt";
/// 22 on 27: titles and tabs.
inline constexpr const char* kFontTitle = "title_02.fnt";
/// 22 on 26: badges and clocks.
inline constexpr const char* kFontBadge = "font_gameui_num.fnt";
/// 30 on 34: the message column.
inline constexpr const char* kFontMessage = "a.fnt";
/// 22 on 27: chat bubbles.
inline constexpr const char* kFontChat = "d.fnt";

} // namespace grumbleton
