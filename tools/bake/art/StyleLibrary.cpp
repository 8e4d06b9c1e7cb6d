/*
 * Loads the colours, styles and translated captions that pictures are composed from. The
 * constructor fills all the maps; afterwards they are only read, through const methods whose
 * references and pointers lead into the library and last as long as it does. Each style's SVG is
 * parsed once into a tree of Markup, which copies its strings and so does not depend on the XML
 * document.
 */
#include "bake/art/StyleLibrary.h"

#include "bake/core/Folders.h"
#include "bake/lists/PropertyLists.h"

#include <tinyxml2.h>

namespace grumbleton::bake {
namespace {

constexpr std::string_view kColorsKey = "colors";

Markup copyElement(const tinyxml2::XMLElement& element) {
    Markup markup{element.Name()};
    for (const auto* attribute = element.FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        markup.attributes.emplace_back(attribute->Name(), attribute->Value());
    }
    for (const auto* child = element.FirstChild(); child != nullptr; child = child->NextSibling()) {
        // Text becomes a child with an empty name and its content in the second field, in its
        // original place between the elements. Comments and other nodes are dropped.
        if (child->ToElement() != nullptr) {
            markup.children.push_back(copyElement(*child->ToElement()));
        } else if (child->ToText() != nullptr) {
            markup.children.push_back({"", child->Value()});
        }
    }
    return markup;
}

} // namespace

Markup Markup::parse(const Source& fragment) {
    tinyxml2::XMLDocument document;
    // A fragment may have several elements side by side, so it is wrapped in a group to give it a
    // single root. The returned tree is that group, with the fragment's own nodes as its children.
    if (document.Parse(("<g>" + fragment.text() + "</g>").c_str()) != tinyxml2::XML_SUCCESS) {
        fragment.fail(std::string("malformed SVG: ") + document.ErrorStr());
    }
    return copyElement(*document.RootElement());
}

StyleLibrary::StyleLibrary(const Content& content, Plan& plan) {
    for (const Source::Entry* entry : content.entries("styles")) {
        plan.attempt(entry->value.where(), [&] {
            // The key of the colours is reserved, so a style of that name cannot exist.
            if (entry->key == kColorsKey) {
                palette_.add(entry->value);
            } else {
                addStyle(entry->key, entry->value);
            }
        });
    }
    for (const std::string_view language : kLanguages) {
        for (const Source::Entry* entry : content.entries("text/" + std::string(language))) {
            if (entry->key != kCaptionsKey) {
                continue;
            }
            plan.attempt(entry->value.where(), [&] {
                for (const auto& [words, translation] : entry->value.entries()) {
                    // Captions are filed under the words first and the language second, so one
                    // lookup finds every translation. A later entry for the same words and
                    // language replaces the earlier one.
                    captions_[words][std::string(language)] = translation.text();
                }
            });
        }
    }
}

const Style& StyleLibrary::style(const std::string& name) const {
    const auto found = styles_.find(name);
    if (found == styles_.end()) {
        throw std::runtime_error("unknown style '" + name + "'");
    }
    return found->second;
}

// Null means that no language has these words. A map that is found may still lack some languages,
// so callers have to check for the one they need.
const StyleLibrary::Translations* StyleLibrary::translations(const std::string& words) const {
    const auto found = captions_.find(words);
    return found == captions_.end() ? nullptr : &found->second;
}

void StyleLibrary::addStyle(const std::string& name, const Source& source) {
    source.allowKeys({"about", "size", "params", "svg"});
    // The fields are set by position, so their order must follow the declaration of Style; the
    // empty braces are the defaults, filled below.
    Style style{source.text("about", ""),
                source.find("size"),
                {},
                Markup::parse(source.at("svg")),
                source.where()};
    if (const Source* parameters = source.find("params")) {
        for (const auto& [parameter, value] : parameters->entries()) {
            style.defaults[parameter] = value.text();
        }
    }
    // The first style of a name stays, and its location goes into the error next to the new one.
    // The new location comes from the source, because the local style has been moved from.
    const auto [entry, added] = styles_.emplace(name, std::move(style));
    if (!added) {
        throw duplicateName(name, source.where(), entry->second.where);
    }
}

} // namespace grumbleton::bake
