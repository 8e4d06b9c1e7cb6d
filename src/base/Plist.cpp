/*
 * Turns property-list XML into a tree of Plist values and back. parsePlist lets tinyxml2 build the
 * document, then readValue descends it, with readArray and readDictionary calling it again for
 * their children; one bad element fails the whole parse, not just its branch. writePlist walks a
 * tree the other way through writeValue and writeText. In a dictionary, keys_ and items_ run in
 * parallel and places_ maps a key to its index in both, so set and erase must change all three
 * together.
 */
#include "base/Plist.h"

#include <tinyxml2.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace grumbleton {
namespace {

using tinyxml2::XMLElement;

// One shared empty value, so that at() and operator[] can return a reference even when they find
// nothing.
const Plist& nothing() {
    static const Plist value;
    return value;
}

std::string textOf(const XMLElement& element) {
    const char* text = element.GetText();
    return text != nullptr ? text : "";
}

std::optional<Plist> readValue(const XMLElement* element);

std::optional<Plist> readArray(const XMLElement& element) {
    Plist array = Plist::array();
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        auto item = readValue(child);
        if (!item) {
            return std::nullopt;
        }
        array.add(std::move(*item));
    }
    return array;
}

std::optional<Plist> readDictionary(const XMLElement& element) {
    Plist dictionary = Plist::dictionary();
    for (auto* key = element.FirstChildElement(); key != nullptr;) {
        const XMLElement* valueElement = key->NextSiblingElement();
        auto value = readValue(valueElement);
        // Tested before valueElement is used below, as a last key with no element after it leaves
        // that pointer null.
        if (std::string_view(key->Name()) != "key" || !value) {
            return std::nullopt;
        }
        dictionary.set(textOf(*key), std::move(*value));
        key = valueElement->NextSiblingElement();
    }
    return dictionary;
}

// The parser bounds the nesting, and with it this recursion.
std::optional<Plist> readValue(const XMLElement* element) {
    const std::string_view name = element != nullptr ? element->Name() : "";
    if (name == "string" || name == "integer" || name == "real") {
        return Plist(textOf(*element));
    }
    if (name == "true" || name == "false") {
        return Plist(name == "true" ? "1" : "0");
    }
    if (name == "array") {
        return readArray(*element);
    }
    if (name == "dict") {
        return readDictionary(*element);
    }
    return std::nullopt;
}

void writeText(std::string& xml, std::string_view tag, std::string_view text) {
    // The parser drops a text of nothing but white space, as it counts white space, unless it is
    // written as references. The character 0 is left out below.
    constexpr std::string_view kBlank(" \t\n\v\f\r\0", 7);
    const bool isBlank = text.find_first_not_of(kBlank) == std::string_view::npos;
    xml.append("<").append(tag).append(">");
    for (const char letter : text) {
        if (letter == '\0') {
            continue; // No XML text can hold it, and one would leave the whole file unreadable.
        }
        // In a blank text every letter becomes a numeric reference, so a lone space is written as
        // the reference to 32. In other texts only the markup letters do, and the carriage return,
        // which a parser would otherwise read back as a line feed.
        if (isBlank || letter == '&' || letter == '<' || letter == '>' || letter == '\r') {
            xml += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            xml += letter;
        }
    }
    xml.append("</").append(tag).append(">\n");
}

void writeValue(std::string& xml, const Plist& value, std::size_t depth) {
    xml.append(depth, '\t');
    // A null value is written as a string element too, so it reads back as a text and no longer as
    // null.
    if (!value.isArray() && !value.isDictionary()) {
        writeText(xml, "string", value.text());
        return;
    }
    xml += value.isArray() ? "<array>\n" : "<dict>\n";
    for (int index = 0; index < value.count(); ++index) {
        if (value.isDictionary()) {
            writeText(xml.append(depth + 1, '\t'), "key", value.keys()[index]);
        }
        writeValue(xml, value.at(index), depth + 1);
    }
    xml.append(depth, '\t').append(value.isArray() ? "</array>\n" : "</dict>\n");
}

} // namespace

Plist Plist::array(std::vector<Plist> items) {
    Plist value;
    value.kind_ = Kind::Array;
    value.items_ = std::move(items);
    return value;
}

Plist Plist::dictionary() {
    Plist value;
    value.kind_ = Kind::Dictionary;
    return value;
}

int Plist::toInt() const {
    // Qualified, as the plain name would find this member, which takes no argument.
    return grumbleton::toInt(text_);
}

float Plist::toFloat() const {
    return grumbleton::toFloat(text_);
}

bool Plist::toBool() const {
    return grumbleton::toBool(text_);
}

// The reference holds only until the items change: an add, a set of a new key or an erase may move
// them.
const Plist& Plist::at(int index) const {
    return index >= 0 && index < count() ? items_[index] : nothing();
}

const Plist& Plist::operator[](std::string_view key) const {
    const auto place = places_.find(key);
    return place != places_.end() ? items_[place->second] : nothing();
}

Plist& Plist::add(Plist item) {
    become(Kind::Array);
    return items_.emplace_back(std::move(item));
}

Plist& Plist::set(std::string_view key, Plist value) {
    become(Kind::Dictionary);
    // A key already present keeps its place, and only its value is replaced. A new one takes the
    // size before the vectors grow, so the third key gets index 2.
    const auto [place, isNew] = places_.emplace(key, items_.size());
    if (isNew) {
        keys_.push_back(place->first);
        items_.emplace_back();
    }
    return items_[place->second] = std::move(value);
}

void Plist::erase(std::string_view key) {
    const auto found = places_.find(key);
    if (found == places_.end()) {
        return;
    }
    // Copied out first, since erasing the map entry invalidates the iterator.
    const std::size_t erased = found->second;
    places_.erase(found);
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(erased));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(erased));
    // With a, b and c at 0, 1 and 2, erasing b moves c to 1 in both vectors, so its place drops
    // from 2 to 1 while that of a stays 0.
    for (auto& [otherKey, place] : places_) {
        place -= place > erased ? 1 : 0;
    }
}

// A change of kind drops whatever the value held: add() on a text loses the text and starts from
// an empty array. A value already of the wanted kind is left alone.
void Plist::become(Kind kind) {
    if (kind_ != kind) {
        *this = Plist();
        kind_ = kind;
    }
}

std::optional<Plist> parsePlist(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        return std::nullopt;
    }
    const XMLElement* root = document.FirstChildElement("plist");
    // Only the first element inside the root is read; later ones are ignored.
    return readValue(root != nullptr ? root->FirstChildElement() : nullptr);
}

std::string writePlist(const Plist& value) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(xml, value, 0);
    return xml + "</plist>\n";
}

Plist readPlistFile(const std::filesystem::path& path) {
    auto value = parsePlist(readFile(path).value_or(""));
    if (!value) {
        logError("{} is not a readable property list", path.string());
        return {};
    }
    return std::move(*value);
}

} // namespace grumbleton
