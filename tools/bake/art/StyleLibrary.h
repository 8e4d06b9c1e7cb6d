#pragma once

#include "bake/art/Palette.h"
#include "bake/core/Content.h"

namespace grumbleton::bake {

/// An element of an SVG template. A text between elements has no name.
struct Markup {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Markup> children;

    /// Parses a fragment of any number of elements, which become the children of the result.
    static Markup parse(const Source& fragment);
};

/// An SVG template with parameters.
struct Style {
    std::string about;
    /// The size of a picture that states none, or null.
    const Source* size = nullptr;
    /// Each parameter with its default, which may be an expression.
    std::map<std::string, std::string> defaults;
    Markup body;
    Location where;
};

/// The styles and colours of content/styles, and the translations of the words in pictures.
class StyleLibrary {
public:
    StyleLibrary(const Content& content, Plan& plan);

    /// Throws std::runtime_error on an unknown name.
    const Style& style(const std::string& name) const;
    const std::map<std::string, Style>& styles() const { return styles_; }
    const Palette& palette() const { return palette_; }

    using Translations = std::map<std::string, std::string, std::less<>>;
    /// The English words in other languages, by language; null when nobody translated them.
    const Translations* translations(const std::string& words) const;
    /// Every English caption with its translations.
    const std::map<std::string, Translations>& captions() const { return captions_; }

private:
    void addStyle(const std::string& name, const Source& source);

    std::map<std::string, Style> styles_;
    Palette palette_;
    std::map<std::string, Translations> captions_;
};

} // namespace grumbleton::bake
