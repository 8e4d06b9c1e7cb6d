#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontFace.h"

namespace grumbleton::engine {

enum class FontStyle { Plain, Outlined };

/// What a font name stands for.
struct TrueTypeFont {
    /// A character is drawn with the first face that has it.
    std::vector<std::shared_ptr<FontFace>> faces;
    /// For labels that give no size.
    float size = 20;
    FontStyle style = FontStyle::Plain;

    /// Null when no face has the character.
    FontFace* faceFor(char32_t character) const;
};

/// Finds TrueType fonts by name. Every font ends in the bundled faces, which cover Latin, Cyrillic
/// and Chinese, and a name that means nothing stands for those alone.
class FontFactory {
public:
    static FontFactory* instance();
    FontFactory();

    /// Registers a font file of the search paths under a name. A style number other than 0 means
    /// outlined letters.
    void create_font(std::string_view name, std::string_view file, float size, int style);

    /// `name` is a registered name, a ".ttf" file or anything else.
    TrueTypeFont find(std::string_view name);

private:
    struct Registration {
        std::string file;
        float size;
        FontStyle style;
    };

    void appendFace(TrueTypeFont& font, std::string_view file);

    std::map<std::string, Registration, std::less<>> registered_;
    /// By full path; null for a damaged file.
    std::map<std::string, std::shared_ptr<FontFace>> faces_;
};

} // namespace grumbleton::engine
