#pragma once

#include <string>
#include <vector>

namespace grumbleton {

class HeroCardInfo;
class HeroSkinInfo;

/// Holds sheets in the caches for as long as it lives. A name has neither ".plist" nor ".png".
class SheetHold {
public:
    SheetHold() = default;
    explicit SheetHold(std::vector<std::string> sheets);
    ~SheetHold();
    SheetHold(const SheetHold&) = delete;
    SheetHold& operator=(const SheetHold&) = delete;
    SheetHold(SheetHold&& other) noexcept;
    SheetHold& operator=(SheetHold&& other) noexcept;

    const std::vector<std::string>& sheets() const { return sheets_; }
    bool holds(const std::string& sheet) const;
    /// Loads one more, unless it is held already.
    void add(const std::string& sheet);

private:
    void release();

    std::vector<std::string> sheets_;
};

/// The sheet of a skin's large picture.
std::string largePictureSheet(const HeroSkinInfo& skin);
/// The sheets of the large pictures of every skin of the hero.
std::vector<std::string> heroLargePictureSheets(const HeroCardInfo& hero);

} // namespace grumbleton
