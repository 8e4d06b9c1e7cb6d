#include "bake/art/ContactSheet.h"
#include "bake/art/Lettering.h"
#include "base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace grumbleton::bake {
namespace {

class SharedArt : public testing::Test {
protected:
    Plan plan_;
    Content content_{CONTENT_FOLDER, plan_};
};

TEST_F(SharedArt, NoTwoHeroesCardKindsOrSkillsShareAnEmblem) {
    // A boss's skill shows the boss, so bosses' skills are left out.
    const auto pictures = selectPictures(
        content_,
        {"*_01_cardbig.png", "cards.plist", "cards_3?.png", "heroskill_*.png", "rageskill_*_1.png"},
        plan_);
    std::map<std::string, std::string> owners;
    for (const auto& [name, picture] : pictures) {
        if (const Source* emblem = picture.find("emblem")) {
            EXPECT_EQ(owners.emplace(emblem->text(), name).first->second, name) << emblem->text();
        }
    }
    EXPECT_GE(owners.size(), 42U + 37U + 42U + 22U);
}

TEST_F(SharedArt, EveryStyleDrawsWithItsDefaultsAndIsInTheGuide) {
    const TemporaryFolder folder;
    const Cache cache(folder.path());
    const Studio studio(content_, cache, plan_);
    const std::string guide = loadBytes(content_.root().parent_path() / "docs/content.md");
    for (const auto& [name, style] : studio.library().styles()) {
        EXPECT_NE(guide.find("`" + name + "`"), std::string::npos) << name;
        if (style.size != nullptr) {
            const Image image = studio.render(studio.compose(styleSample(name).value), 0.25);
            EXPECT_TRUE(std::ranges::any_of(image.pixels(), std::identity())) << name;
        }
    }
}

/// Names that stand side by side are given one box and one size, so that neither is set smaller
/// than its neighbour: in every language each must fit its box at the size it asks for.
TEST_F(SharedArt, NamesSideBySideFitTheirBoxesAtTheirSizeInEveryLanguage) {
    const std::vector<std::vector<std::string>> neighbours = {
        {"ui_button_ai1v1_normal_txt.png", "ui_button_ai5v5_normal_txt.png"},
    };
    const StyleLibrary library(content_, plan_);
    for (const auto& names : neighbours) {
        for (const auto& [name, picture] : selectPictures(content_, names, plan_)) {
            const auto [width, height] = picture.at("size").pair();
            const std::string& english = picture.at("text").text();
            const double size = picture.at("fontSize").number();
            std::map<std::string, std::string, std::less<>> words = {{"en", english}};
            if (const auto* translations = library.translations(english)) {
                words.insert(translations->begin(), translations->end());
            }
            EXPECT_EQ(words.size(), 8U) << name;
            for (const auto& [language, text] : words) {
                const Lettering lettering{
                    .text = text, .width = width, .height = height, .size = size, .outline = 0.09};
                EXPECT_EQ(outlineLetters(lettering).size, size) << name << " " << language;
            }
        }
    }
}

// Words in pictures wrap to their box as a label's do: a number keeps the word after it, "7 Tage"
// or "für 1 Wut", on its line by a no-break space in the languages that the texts join so.
TEST_F(SharedArt, CaptionsKeepANumberOnTheLineOfTheWordAfterIt) {
    const StyleLibrary library(content_, plan_);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (const auto& [english, translations] : library.captions()) {
        for (const auto& [language, text] : translations) {
            if (language == "ch") {
                continue;
            }
            for (std::size_t at = 1; at + 1 < text.size(); ++at) {
                const auto next = static_cast<unsigned char>(text[at + 1]);
                const bool startsWord = std::isalpha(next) != 0 || next >= 0x80;
                EXPECT_FALSE(text[at] == ' ' && isDigit(text[at - 1]) && startsWord)
                    << language << ": " << text;
            }
        }
    }
}

} // namespace
} // namespace grumbleton::bake
