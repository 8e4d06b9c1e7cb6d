#pragma once

#include "bake/art/Palette.h"
#include "bake/core/Expression.h"

namespace grumbleton::bake {

/// The colour, gradient and filter functions of SVG templates, and the definitions that their
/// results refer to. One per drawing.
class Paints {
public:
    explicit Paints(const Palette& palette) : palette_(palette) {}

    /// Nothing when there is no function of that name.
    std::optional<std::string> call(const std::string& name, const Scope::Arguments& arguments);

    /// Filters for a whole layer; each answers a reference.
    std::string greyFilter();
    std::string haloFilter(const std::string& color, double blur, double drop, double strength);

    /// The content of the drawing's <defs>.
    const std::string& definitions() const { return definitions_; }

private:
    std::optional<std::string> callColor(const std::string& name,
                                         const Scope::Arguments& arguments) const;
    std::string stops(Scope::Arguments colors) const;
    std::string filter(const std::string& primitives);
    std::string define(const char* element, const std::string& attributes, const std::string& body);

    const Palette& palette_;
    std::string definitions_;
    std::map<std::string, std::string> references_;
};

} // namespace grumbleton::bake
