#include "meta/manual/HeroSheets.h"

#include <utility>

#include "data/HeroCardInfo.h"
#include "foundation/Sheets.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {

SheetHold::SheetHold(std::vector<std::string> sheets) : sheets_(std::move(sheets)) {
    for (const std::string& sheet : sheets_) {
        loadSheet(sheet);
    }
}

SheetHold::~SheetHold() {
    release();
}

SheetHold::SheetHold(SheetHold&& other) noexcept : sheets_(std::exchange(other.sheets_, {})) {}

SheetHold& SheetHold::operator=(SheetHold&& other) noexcept {
    if (this != &other) {
        release();
        sheets_ = std::exchange(other.sheets_, {});
    }
    return *this;
}

void SheetHold::release() {
    for (const std::string& sheet : std::exchange(sheets_, {})) {
        unloadSheet(sheet);
    }
}

std::vector<std::string> heroLargePictureSheets(const HeroCardInfo& hero) {
    std::vector<std::string> sheets;
    for (const HeroSkinInfo* skin : hero.getCurrentHeroSkinInfo()) {
        std::string picture = skinPictureName(skin->getHeroSkinImageName(), SkinPicture::Large);
        if (picture.ends_with(".png")) {
            picture.resize(picture.size() - 4);
        }
        sheets.push_back(std::move(picture));
    }
    return sheets;
}

} // namespace grumbleton
