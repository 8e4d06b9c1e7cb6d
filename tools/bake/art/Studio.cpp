/*
 * Composes drawings from content entries and renders them to PNG through a cache. The cache key is
 * the fingerprint; when a picture has to be made, its <shape> and <words> elements are first
 * turned into plain SVG, which librsvg then draws. Reading a picture back for a sheet goes through
 * the same PNG, so sheets and single files share cached results. The Studio only refers to the
 * cache, which must outlive it.
 */
#include "bake/art/Studio.h"

#include "bake/art/Composer.h"
#include "bake/art/Lettering.h"
#include "bake/core/Expression.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <tinyxml2.h>

#include <cmath>

namespace grumbleton::bake {
namespace {

/// Raised whenever the same drawing would render differently.
constexpr std::string_view kRendererVersion = "picture 2";

std::string attribute(const tinyxml2::XMLElement& element, const char* name, const char* fallback) {
    const char* value = element.Attribute(name);
    // tinyxml2 answers null for a missing attribute, and a string must not be built from null.
    return value != nullptr ? value : fallback;
}

std::string outlineWords(const tinyxml2::XMLElement& words) {
    const auto number = [&](const char* name, const char* fallback) {
        return toNumber(attribute(words, name, fallback));
    };
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of Lettering.
    const Lettering lettering{attribute(words, "text", ""),
                              number("w", ""),
                              number("h", ""),
                              number("size", ""),
                              static_cast<int>(number("weight", "700")),
                              attribute(words, "align", "center"),
                              number("outline", "0"),
                              number("lineBand", "0"),
                              number("lineWidth", "0"),
                              number("narrowest", "1"),
                              number("lineLeast", "0")};
    const auto [path, size] = outlineLetters(lettering);
    const auto drawn = [&shape = path](const std::string& paint) {
        return fmt::format(R"(<path d="{}" {}/>)", shape, paint);
    };
    std::string svg;
    // The outline is a share of the letter size that outlineLetters settles on. At 0.1 and size 40
    // it is 4 wide; the stroke is 8, because half of it falls inside the letter. The shadow lies
    // 2.4 lower.
    if (lettering.outline > 0) {
        const std::string stroke =
            fmt::format(R"(stroke="{0}" fill="{0}" stroke-width="{1}" stroke-linejoin="round")",
                        attribute(words, "stroke", "black"), 2 * lettering.outline * size);
        // Later paths cover earlier ones: shadow, then outline, then the fill that hides the inner
        // half of the stroke. The raw string needs its own delimiter because its text contains a
        // parenthesis followed by a quote.
        svg += drawn(fmt::format(R"svg({} opacity="0.35" transform="translate(0 {})")svg", stroke,
                                 lettering.outline * size * 0.6));
        svg += drawn(stroke);
    }
    return svg + drawn(fmt::format(R"(fill="{}")", attribute(words, "fill", "black")));
}

/// Replaces each <shape> and <words> element by plain SVG.
std::string resolveOutlines(std::string_view svg, const Emblems& emblems) {
    std::string result;
    while (true) {
        // A failed search gives the largest value, so the minimum is the nearer element, and npos
        // only when neither is left. The space in the patterns keeps longer element names from
        // matching.
        const std::size_t start = std::min(svg.find("<shape "), svg.find("<words "));
        if (start == std::string_view::npos) {
            return result += svg;
        }
        const std::size_t end = svg.find('>', start) + 1;
        tinyxml2::XMLDocument document;
        // Only the text up to the first '>' is parsed, so the element must close itself; an
        // opening tag alone is malformed and throws.
        if (document.Parse(svg.data() + start, end - start) != tinyxml2::XML_SUCCESS) {
            throw std::runtime_error("<shape> and <words> take attributes only");
        }
        const tinyxml2::XMLElement& element = *document.RootElement();
        // The text before the element goes first, then its replacement. The search continues
        // behind the element, so what a replacement contains is not resolved again.
        result += svg.substr(0, start);
        result += std::string_view(element.Name()) == "shape"
                      ? emblems.shape(attribute(element, "name", ""))
                      : outlineWords(element);
        svg.remove_prefix(end);
    }
}

void rasterize(const std::string& svg, const Image& image) {
    GError* failure = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(),
                                  &failure),
        g_object_unref);
    // The drawing is fitted to the image's size, which is how the density takes effect: 100 points
    // at density 2 fill 200 pixels.
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width()),
                                 static_cast<double>(image.height())};
    if (handle) {
        rsvg_handle_render_document(handle.get(), image.painter().get(), &viewport, &failure);
    }
    // Loading and rendering report through the same pointer, so one check serves both. The message
    // is copied into the exception before the GError is freed.
    if (failure != nullptr) {
        const std::unique_ptr<GError, decltype(&g_error_free)> error(failure, g_error_free);
        throw std::runtime_error(std::string("cannot render the SVG: ") + error->message);
    }
}

} // namespace

Studio::Studio(const Content& content, const Cache& cache, Plan& plan)
    : cache_(cache), library_(content, plan), emblems_(content.root()) {}

Drawing Studio::compose(const Source& picture, std::string_view language) const {
    return bake::compose(picture, library_, language);
}

std::string Studio::fingerprint(const Drawing& drawing, double density) const {
    // The place of the drawing is left out, so equal drawings from different entries share a
    // result. Each density has its own.
    return hashOf(
        fmt::format("{} {} {} {}", kRendererVersion, emblems_.version(), density, drawing.svg));
}

std::string Studio::renderPng(const Drawing& drawing, double density) const {
    return cache_.obtain(fingerprint(drawing, density), [&] {
        try {
            // Sizes are rounded to whole pixels: 33 points at density 1.5 become 50.
            const Image image(static_cast<int>(std::lround(drawing.width * density)),
                              static_cast<int>(std::lround(drawing.height * density)));
            rasterize(resolveOutlines(drawing.svg, emblems_), image);
            return image.toPng();
        } catch (const std::runtime_error& error) {
            // Failures in resolving or drawing do not know where the picture was written, so the
            // drawing's location is added here.
            throw BakeError(drawing.where, error.what());
        }
    });
}

Image Studio::render(const Drawing& drawing, double density) const {
    return Image::fromPng(renderPng(drawing, density));
}

} // namespace grumbleton::bake
