/*
 * Turns a font name into a size, a style and a list of faces in order of preference. Registering
 * merely notes the file; `find` opens it on first use and shares the face from then on. A director
 * reset empties both maps, but fonts already handed out keep their faces through shared pointers.
 */
#include "engine/text/FontFactory.h"

#include <array>

#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/Singleton.h"
#include "engine/scene/Director.h"

namespace grumbleton::engine {
namespace {

constexpr std::array kBundledFaces = {"face_text.ttf", "face_chinese.ttc"};

} // namespace

FontFace* TrueTypeFont::faceFor(char32_t character) const {
    for (const auto& face : faces) {
        if (face->has(character)) {
            return face.get();
        }
    }
    return nullptr;
}

FontFactory* FontFactory::instance() {
    return Singleton<FontFactory>::getInstance();
}

FontFactory::FontFactory() {
    Director::shared().addResetHook([this] {
        registered_.clear();
        faces_.clear();
    });
}

void FontFactory::create_font(std::string_view name, std::string_view file, float size, int style) {
    registered_.insert_or_assign(
        std::string(name),
        Registration{std::string(file), size, style != 0 ? FontStyle::Outlined : FontStyle::Plain});
}

TrueTypeFont FontFactory::find(std::string_view name) {
    TrueTypeFont font;
    if (const auto found = registered_.find(name); found != registered_.end()) {
        font.size = found->second.size;
        font.style = found->second.style;
        // From here on a registered name is treated like a file name given directly, which keeps
        // the default size and style.
        name = found->second.file;
    }
    if (name.ends_with(".ttf") || name.ends_with(".ttc")) {
        appendFace(font, name);
    }
    for (const char* file : kBundledFaces) {
        appendFace(font, file);
    }
    return font;
}

void FontFactory::appendFace(TrueTypeFont& font, std::string_view file) {
    if (const auto path = SearchPaths::shared().find(file)) {
        const auto [entry, isNew] = faces_.try_emplace(path->native());
        if (isNew) {
            // A null result stays in the map too, so a damaged file is opened and logged once
            // until the next reset, though each `find` still records a miss.
            entry->second = FontFace::open(*path);
        }
        if (entry->second) {
            font.faces.push_back(entry->second);
            return;
        }
    }
    recordResourceMiss("font", file);
}

} // namespace grumbleton::engine
