#pragma once

#include <algorithm>
#include <array>

#include "data/Settings.h"

namespace grumbleton {

struct Language {
    int kind;
    const char* flag;
    const char* word; ///< Its name in itself, as a picture; null if it cannot be chosen.
    int nameEntry;    ///< Of the settings' labels.
};

/// A device may be set to Portuguese, which the game shows as its language but has no texts for.
constexpr int kPortuguese = 11;

/// In the chooser's order.
inline constexpr std::array<Language, 9> kLanguages{{
    {LanguageCode::kChinese, "ui_icon_flag_cn.png", "ui_button_word_cn.png", 37},
    {LanguageCode::kFrench, "ui_icon_flag_fra.png", "ui_button_word_fra.png", 42},
    {LanguageCode::kEnglish, "ui_icon_flag_uk.png", "ui_button_word_uk.png", 20},
    {LanguageCode::kRussian, "ui_icon_flag_rus.png", "ui_button_word_rus.png", 40},
    {LanguageCode::kItalian, "ui_icon_flag_italian.png", "ui_button_word_itali.png", 43},
    {LanguageCode::kDutch, "ui_icon_flag_nl.png", "ui_button_word_nl.png", 44},
    {LanguageCode::kSpanish, "ui_icon_flag_esp.png", "ui_button_word_esp.png", 38},
    {LanguageCode::kGerman, "ui_icon_flag_ger.png", "ui_button_word_ger.png", 41},
    {kPortuguese, "ui_icon_flag_por.png", nullptr, 39},
}};

/// English for an unknown kind.
inline const Language& languageOf(int kind) {
    const auto* found = std::ranges::find(kLanguages, kind, &Language::kind);
    return found != kLanguages.end() ? *found : languageOf(LanguageCode::kEnglish);
}

} // namespace grumbleton
