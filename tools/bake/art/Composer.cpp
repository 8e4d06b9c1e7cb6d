/*
 * Turns the description of a picture into one SVG document. Layers are drawn recursively: each is
 * placed in its parent's box, wrapped in groups for its effects, and filled from a style, from
 * inline markup and from inner layers, in that order. Styles are templates whose text is worked
 * out in a Frame of named values, and a style may draw other styles. All output goes to a single
 * printer while Paints gathers the shared definitions, so the document can be put together only
 * after the last layer. Errors are given the place of the layer they came from.
 */
#include "bake/art/Composer.h"

#include "bake/art/Paints.h"
#include "bake/core/Folders.h"
#include "bake/core/Packing.h"
#include "bake/core/Translatable.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>
#include <ranges>

namespace grumbleton::bake {
namespace {

// Counts styles drawn within styles and defaults looked up within defaults alike.
constexpr int kDeepestNesting = 24;
// The limit holds for each repeat on its own, so nested repeats multiply.
constexpr int kMostRepeats = 5000;

using Values = std::map<std::string, std::string>;

/// Keys of a layer that are not parameters of its style.
const std::set<std::string> kStructureKeys = {"style", "size", "at", "inset", "layers", "svg"};
// These names serve the error message in drawStyle(). The effects themselves are taken by name in
// openLayer(), so a new one belongs in both places.
const std::set<std::string> kEffectKeys = {"rotate", "flip", "opacity", "grey", "glow", "shadow"};

// The corner is measured from the top left of the parent's box, not of the picture.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Removes the key, so that what is left at the end can be treated as parameters of a style. The
// fallback stands in for a missing key only; an empty value is answered as it is.
std::string take(Values& values, const std::string& key, const std::string& fallback) {
    auto entry = values.extract(key);
    if (!entry) {
        return fallback;
    }
    return std::move(entry.mapped());
}

class Composer {
public:
    Composer(const StyleLibrary& library, std::string_view language)
        : library_(library), language_(language), paints_(library.palette()) {}

    Drawing compose(const Source& picture) {
        const Source* size = picture.find("size");
        // A picture without a size of its own takes the one of its style.
        if (size == nullptr && picture.find("style") != nullptr) {
            size = library_.style(picture.at("style").text()).size;
        }
        const auto [width, height] = (size != nullptr ? *size : picture.at("size")).pair();
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestTexture) {
            picture.fail(fmt::format("a side must be from 1 to {} points", kLargestTexture));
        }
        drawLayer(picture, {0, 0, width, height});
        // Both the definitions and the printed elements were filled by drawLayer() and are read
        // only now.
        return {width,
                height,
                fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" )"
                            R"(preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
                            width, height, paints_.definitions(), printer_.CStr()),
                picture.where(),
                translated_,
                uncaptioned_};
    }

private:
    /// The names that one template sees.
    struct Frame {
        // Holds the given parameters, the box's w, h and s, names set by let and repeat, and every
        // default that has been worked out so far.
        Values values;
        // Null for inline markup, which has no defaults to fall back on.
        const Style* style = nullptr;
        int serial = 0;
    };

    // The inset is taken off both sides, even from a size that was given, and "at" names the
    // centre. In a parent of 200 by 100, an inset of 10 and 5 gives 180 by 90 with its corner at
    // 10, 5; a size of 40 by 20 at 50, 50 has its corner at 30, 40.
    static Box placeLayer(const Source& layer, const Box& parent) {
        Box box{0, 0, parent.width, parent.height};
        if (const Source* size = layer.find("size")) {
            std::tie(box.width, box.height) = size->pair();
        }
        if (const Source* inset = layer.find("inset")) {
            box.width -= 2 * inset->pair().first;
            box.height -= 2 * inset->pair().second;
        }
        const Source* at = layer.find("at");
        const auto [x, y] = at ? at->pair() : std::pair(parent.width / 2, parent.height / 2);
        box.x = x - box.width / 2;
        box.y = y - box.height / 2;
        return box;
    }

    void drawLayer(const Source& layer, const Box& parent) {
        Values values;
        for (const auto& [key, value] : layer.entries()) {
            if (!kStructureKeys.contains(key)) {
                values[key] = value.isMap() ? wordsIn(value) : value.text();
            }
        }
        const Box box = placeLayer(layer, parent);
        int groups = 0;
        // Must come before the style is drawn: it takes the effects out of the values, and
        // drawStyle() refuses any key that the style does not know.
        blame(layer, [&] { groups = openLayer(box, values); });
        if (const Source* style = layer.find("style")) {
            blame(layer, [&] { drawStyle(style->text(), std::move(values), box); });
        } else if (!values.empty()) {
            layer.fail("'" + values.begin()->first + "' needs a style");
        }
        if (const Source* svg = layer.find("svg")) {
            // Inline markup sees only w, h and s, not the other keys of its layer.
            Frame frame = frameFor({}, nullptr, box);
            blame(*svg, [&] { drawChildren(Markup::parse(*svg), frame); });
        }
        if (const Source* layers = layer.find("layers")) {
            for (const Source& inner : layers->items()) {
                drawLayer(inner, box);
            }
        }
        closeElements(groups);
    }

    // Gives a plain error the place of the source. A BakeError passes unchanged, so the innermost
    // place is the one reported, and its handler has to stay first.
    static void blame(const Source& source, const std::function<void()>& step) {
        try {
            step();
        } catch (const BakeError&) {
            throw;
        } catch (const std::runtime_error& error) {
            source.fail(error.what());
        }
    }

    /// From a value such as {en: Play, de: Spielen}.
    std::string wordsIn(const Source& byLanguage) {
        translated_ = true;
        // A missing language falls back to English. The English text is fetched in either case, as
        // it is an argument of the call.
        return byLanguage.text(language_, byLanguage.at(kEnglish).text());
    }

    /// Opens the groups that place a layer and apply its effects, which it removes from the
    /// values. Answers the number of groups.
    int openLayer(const Box& box, Values& values) {
        std::vector<std::pair<const char*, std::string>> groups;
        // A thirtieth of the shorter side, kept between 1.5 and 5: a side of 60 gives 2, and one
        // of 300 gives 5 instead of 10.
        const double softness = std::clamp(std::min(box.width, box.height) / 30, 1.5, 5.0);
        if (const std::string opacity = take(values, "opacity", "1"); toNumber(opacity) != 1) {
            groups.emplace_back("opacity", opacity);
        }
        if (const std::string glow = take(values, "glow", ""); isTrue(glow)) {
            groups.emplace_back("filter", paints_.haloFilter(glow, softness, 0, 2.2));
        }
        if (isTrue(take(values, "shadow", ""))) {
            groups.emplace_back("filter",
                                paints_.haloFilter("black", softness / 2, softness / 2, 0.6));
        }
        if (isTrue(take(values, "grey", ""))) {
            groups.emplace_back("filter", paints_.greyFilter());
        }
        const std::string flip = take(values, "flip", "");
        if (!flip.empty() && flip != "x" && flip != "y") {
            throw std::runtime_error("flip is x or y");
        }
        // Read from right to left: the box's centre goes to the origin, is flipped and turned
        // there, and is then moved to its place, so the content can draw from 0, 0. This group is
        // the innermost, so the filters around it are not turned or mirrored with the layer.
        groups.emplace_back("transform",
                            fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})",
                                        box.x + box.width / 2, box.y + box.height / 2,
                                        toNumber(take(values, "rotate", "0")), flip == "x" ? -1 : 1,
                                        flip == "y" ? -1 : 1, -box.width / 2, -box.height / 2));
        for (const auto& [attribute, value] : groups) {
            printer_.OpenElement("g", true);
            printer_.PushAttribute(attribute, value.c_str());
        }
        return static_cast<int>(groups.size());
    }

    void closeElements(int count) {
        for (int closed = 0; closed < count; ++closed) {
            printer_.CloseElement(true);
        }
    }

    Frame frameFor(Values values, const Style* style, const Box& box) {
        values["w"] = numberText(box.width);
        values["h"] = numberText(box.height);
        values["s"] = numberText(std::min(box.width, box.height));
        return {std::move(values), style, ++frames_};
    }

    void drawStyle(const std::string& name, Values values, const Box& box) {
        const Style& style = library_.style(name);
        // Checked before frameFor() adds w, h and s, which a style need not declare.
        for (const auto& [key, value] : values) {
            if (!style.defaults.contains(key)) {
                std::vector<std::string> known;
                for (const auto& entry : style.defaults) {
                    known.push_back(entry.first);
                }
                throw std::runtime_error(
                    fmt::format("style '{}' has no parameter '{}' (it has: {}; any layer has: {})",
                                name, key, fmt::join(known, ", "), fmt::join(kEffectKeys, ", ")));
            }
        }
        Frame frame = frameFor(std::move(values), &style, box);
        descend([&] { drawChildren(style.body, frame); });
    }

    // Stops endless recursion, as when the default of one parameter refers to a second whose
    // default refers back to the first.
    void descend(const std::function<void()>& step) {
        if (++depth_ > kDeepestNesting) {
            throw std::runtime_error("a style or one of its defaults refers to itself");
        }
        step();
        --depth_;
    }

    std::optional<std::string> lookUp(const std::string& name, Frame& frame) {
        if (!frame.values.contains(name)) {
            if (frame.style == nullptr || !frame.style->defaults.contains(name)) {
                return std::nullopt;
            }
            // A default is worked out at its first use, because it may refer to other names, and
            // is then kept. A name that changes later, by a let or a repeat, no longer alters it.
            descend([&] {
                frame.values.emplace(name,
                                     substitute(frame.style->defaults.at(name), scopeOf(frame)));
            });
        }
        return frame.values.at(name);
    }

    std::optional<std::string> call(const std::string& name, const Scope::Arguments& arguments,
                                    const Frame& frame) {
        // A style may be drawn many times in one picture, so its element ids carry a serial number.
        if (name == "id") {
            // In the frame with serial 3, "fade" becomes fade-3 here and url(#fade-3) below, so
            // the two match within one drawing of a style and differ between drawings.
            return fmt::format("{}-{}", arguments.front(), frame.serial);
        }
        if (name == "url") {
            return fmt::format("url(#{}-{})", arguments.front(), frame.serial);
        }
        return paints_.call(name, arguments);
    }

    // The functions hold on to the frame by reference, so a scope must not outlive it.
    Scope scopeOf(Frame& frame) {
        return {[this, &frame](const std::string& name) { return lookUp(name, frame); },
                [this, &frame](const std::string& name, const Scope::Arguments& arguments) {
                    return call(name, arguments, frame);
                }};
    }

    void drawChildren(const Markup& markup, Frame& frame) {
        for (const Markup& child : markup.children) {
            if (child.name.empty()) {
                printer_.PushText(substitute(child.text, scopeOf(frame)).c_str());
            } else {
                drawElement(child, frame);
            }
        }
    }

    void drawElement(const Markup& element, Frame& frame) {
        const Scope scope = scopeOf(frame);
        // The condition is tested before the other attributes are worked out, so it also guards
        // expressions that would fail when it is false.
        const auto test = std::ranges::find(element.attributes, "if",
                                            &std::pair<std::string, std::string>::first);
        if (test != element.attributes.end() && !isTrue(evaluate(test->second, scope))) {
            return;
        }
        Values attributes;
        for (const auto& [name, value] : element.attributes) {
            if (name != "if") {
                attributes[name] = substitute(value, scope);
            }
        }
        if (element.name == "let") {
            // Merging leaves names that are already present alone, so the new values win over the
            // old. All attributes of one let were worked out from the old values and cannot see
            // each other. The names stay for everything that follows in this frame.
            attributes.merge(frame.values);
            frame.values = std::move(attributes);
        } else if (element.name == "repeat") {
            drawRepeat(element, std::move(attributes), frame);
        } else if (element.name == "draw") {
            drawNested(std::move(attributes), frame);
        } else {
            if (element.name == "words") {
                // Values are filled in first, so the finished wording is what gets looked up.
                attributes["text"] = translate(attributes["text"]);
            }
            printer_.OpenElement(element.name.c_str(), true);
            for (const auto& [name, value] : attributes) {
                printer_.PushAttribute(name.c_str(), value.c_str());
            }
            drawChildren(element, frame);
            closeElements(1);
        }
    }

    void drawRepeat(const Markup& element, Values attributes, Frame& frame) {
        const std::string variable = take(attributes, "var", "i");
        const double count = toNumber(attributes["count"]);
        if (count > kMostRepeats) {
            throw std::runtime_error("too many repeats");
        }
        // Rounds run from 0, and a count of 2.5 makes three of them. The variable keeps its last
        // value afterwards, and a count of zero or less draws nothing.
        for (int round = 0; round < count; ++round) {
            frame.values[variable] = std::to_string(round);
            drawChildren(element, frame);
        }
    }

    void drawNested(Values attributes, const Frame& frame) {
        const auto number = [&](const char* key, const std::string& fallback) {
            return toNumber(take(attributes, key, fallback));
        };
        const double inset = number("inset", "0");
        // Each call takes its key away, then openLayer() takes the effects, and the rest are
        // parameters for the style. In a frame 100 wide, x 10 and inset 5 give a box from 15 that
        // is 90 wide.
        const Box box{number("x", "0") + inset, number("y", "0") + inset,
                      number("w", frame.values.at("w")) - 2 * inset,
                      number("h", frame.values.at("h")) - 2 * inset};
        const std::string style = take(attributes, "style", "");
        const int groups = openLayer(box, attributes);
        drawStyle(style, std::move(attributes), box);
        closeElements(groups);
    }

    std::string translate(const std::string& words) {
        const StyleLibrary::Translations* translations = library_.translations(words);
        // Only the English drawing looks for missing captions, so a gap is not noted again for
        // each language, and the first language that lacks one ends the search.
        if (language_ == kEnglish && needsTranslation(words)) {
            for (const std::string_view language : kLanguages) {
                if (language != kEnglish &&
                    (translations == nullptr || !translations->contains(language))) {
                    uncaptioned_.push_back("the words '" + words + "' have no " +
                                           std::string(language) + " caption");
                    break;
                }
            }
        }
        if (translations == nullptr) {
            return words;
        }
        // Set even if this very language has no caption and the words stay as they are.
        translated_ = true;
        const auto found = translations->find(language_);
        return found == translations->end() ? words : found->second;
    }

    const StyleLibrary& library_;
    std::string_view language_;
    Paints paints_;
    tinyxml2::XMLPrinter printer_{nullptr, true};
    bool translated_ = false;
    std::vector<std::string> uncaptioned_;
    // Only ever goes up, which keeps the serial numbers unique within a picture.
    int frames_ = 0;
    int depth_ = 0;
};

} // namespace

Drawing compose(const Source& picture, const StyleLibrary& library, std::string_view language) {
    // A new composer for each picture, as its printer, paints and notes are never reset.
    return Composer(library, language).compose(picture);
}

} // namespace grumbleton::bake
