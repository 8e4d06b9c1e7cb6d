/*
 * Keeps sprite sheets loaded through move-only holders, which load each name they take in and
 * unload it when they let go. Two helpers name the sheets that a hero's large skin pictures need,
 * ready to hand to a holder.
 */
#include "meta/manual/HeroSheets.h"

#include <algorithm>
#include <utility>

#include "data/HeroCardInfo.h"
#include "foundation/Sheets.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {

// A name listed twice is loaded twice here and unloaded twice in release(); only add() checks for
// duplicates.
SheetHold::SheetHold(std::vector<std::string> sheets) : sheets_(std::move(sheets)) {
    for (const std::string& sheet : sheets_) {
        loadSheet(sheet);
    }
}

SheetHold::~SheetHold() {
    release();
}

// The source is left with an empty list, so its destructor unloads nothing.
SheetHold::SheetHold(SheetHold&& other) noexcept : sheets_(std::exchange(other.sheets_, {})) {}

SheetHold& SheetHold::operator=(SheetHold&& other) noexcept {
    if (this != &other) {
        release();
        sheets_ = std::exchange(other.sheets_, {});
    }
    return *this;
}

bool SheetHold::holds(const std::string& sheet) const {
    return std::ranges::find(sheets_, sheet) != sheets_.end();
}

void SheetHold::add(const std::string& sheet) {
    if (!holds(sheet)) {
        loadSheet(sheet);
        sheets_.push_back(sheet);
    }
}

void SheetHold::release() {
    for (const std::string& sheet : std::exchange(sheets_, {})) {
        unloadSheet(sheet);
    }
}

std::string largePictureSheet(const HeroSkinInfo& skin) {
    std::string picture = skinPictureName(skin.getHeroSkinImageName(), SkinPicture::Large);
    // The sheet has the picture's name without the extension: "a_1.png" has 7 characters and
    // becomes "a_1".
    if (picture.ends_with(".png")) {
        picture.resize(picture.size() - 4);
    }
    return picture;
}

std::vector<std::string> heroLargePictureSheets(const HeroCardInfo& hero) {
    std::vector<std::string> sheets;
    for (const HeroSkinInfo* skin : hero.getCurrentHeroSkinInfo()) {
        sheets.push_back(largePictureSheet(*skin));
    }
    return sheets;
}

} // namespace grumbleton
