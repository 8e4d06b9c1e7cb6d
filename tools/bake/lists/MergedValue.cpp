/*
 * Grows a tree out of several sources, checks it against a translation and turns it back into one
 * Source. A node holds its shape, a pointer to the source that first set it, and its children by
 * key, while keyOrder_ remembers the order in which the keys arrived. Lists use the same children
 * with decimal indices as keys, so a translation is matched by key in lists and maps alike. Merge
 * before anything else: translating, looking for faults and result() read origin_, which is null
 * until a source has been adopted.
 */
#include "bake/lists/MergedValue.h"

#include "bake/core/Translatable.h"
#include "base/Format.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <string_view>

namespace grumbleton::bake {
namespace {

// This also bounds the padding that result() adds: one entry at 99999 already makes a list of
// 100000 items.
constexpr int kLargestIndex = 99999;

// The key is read as a number and written back in decimal, so it equals the key that merge() gives
// to the same position of a plain sequence. Negative indices must fail here, as result() reads the
// keys with std::stoul.
std::string indexKey(const std::string& key, const Location& where) {
    const int index = Source(key, where).integer();
    if (index < 0 || index > kLargestIndex) {
        throw BakeError(where, "index " + key + " is out of range");
    }
    return std::to_string(index);
}

/// The names that the battle's sentences have replaced, such as "player1" and "suit_number2", in
/// order. The game replaces the first occurrence of each, so "number1" must not first appear
/// inside "suit_number1".
std::vector<std::string> namedPlaceholders(const std::string& text, bool& numberInsideSuit) {
    // Matching from the left takes "suit_number1" whole, so the "number1" in it is not found as a
    // name of its own.
    static const std::regex kName("(suit_number|player|card|number|ability|rage|role|buff)[0-9]");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kName);
         match != std::sregex_iterator(); ++match) {
        const auto at = static_cast<std::size_t>(match->position());
        const auto before = at == 0 ? ' ' : static_cast<unsigned char>(text[at - 1]);
        // std::regex has no lookbehind, so the character before is tested by hand: the "card1" in
        // "discard1" is skipped.
        if (std::isalnum(before) != 0 || before == '_') {
            continue;
        }
        const std::string name = match->str();
        // "suit_number1 number1" sets the flag, "number1 suit_number1" does not.
        if (name.starts_with("suit_") && !seen.contains(name.substr(5))) {
            numberInsideSuit = true;
        }
        seen.insert(name);
        names.push_back(name);
    }
    // Sorting lets a translation put its placeholders in another order. Repeats stay in the list,
    // so a name used twice where English has it once still counts as a difference.
    std::sort(names.begin(), names.end());
    return names;
}

std::string pathTo(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "/" + key;
}

} // namespace

void MergedValue::merge(const Source& source) {
    if (source.isText()) {
        // adopt() must come first: it sets origin_ on a new node, and the comparison below is then
        // of the text with itself.
        adopt(Shape::Text, source);
        if (source.text().find("$(") != std::string::npos) {
            source.fail("no series defines the variable in '" + source.text() + "'");
        }
        if (origin_->text() != source.text()) {
            source.fail("'" + source.text() + "' contradicts '" + origin_->text() + "' at " +
                        origin_->where().text());
        }
    } else if (source.isSequence()) {
        adopt(Shape::Sequence, source);
        for (const Source& item : source.items()) {
            // The number of children is the next free index: after a source with two items, the
            // next source's items get the keys 2, 3 and so on.
            child(std::to_string(children_.size())).merge(item);
        }
    } else {
        const bool indexed = source.tag() == "!list";
        adopt(indexed ? Shape::IndexedList : Shape::Map, source);
        if (!indexed && !source.tag().empty()) {
            source.fail("unknown tag " + source.tag());
        }
        for (const auto& [key, value] : source.entries()) {
            child(indexed ? indexKey(key, value.where()) : key).merge(value);
        }
    }
}

void MergedValue::translate(const MergedValue& translation) {
    // Two lists skip the shape check, so a !list can translate a plain sequence. A list against a
    // map still throws.
    if (!isList() || !translation.isList()) {
        adopt(translation.shape_, *translation.origin_);
    }
    // For a text this is the whole replacement, since result() reads the text through origin_.
    origin_ = translation.origin_;
    for (const std::string& key : translation.keyOrder_) {
        // For a key that this value lacks, child() makes an unset node, which takes over the
        // translation's shape and origin.
        child(key).translate(translation.children_.at(key));
    }
}

std::vector<BakeError> MergedValue::translationFaults(const MergedValue& translation,
                                                      std::string_view language) const {
    std::vector<BakeError> faults;
    collectFaults(&translation, language, {}, faults);
    return faults;
}

// A null translation means that the key is absent there. It is handed down, so below a missing map
// the texts are reported one by one with their full path, such as "shop/title".
void MergedValue::collectFaults(const MergedValue* translation, std::string_view language,
                                const std::string& path, std::vector<BakeError>& faults) const {
    const std::string lang(language);
    if (shape_ == Shape::Text) {
        const std::string& english = origin_->text();
        // A translation of another shape is passed over here, because translate() throws for it.
        if (translation == nullptr || translation->shape_ != Shape::Text) {
            if (translation == nullptr && needsTranslation(english)) {
                faults.emplace_back(origin_->where(), "'" + path + "' has no " + lang +
                                                          " translation of '" + english + "'");
            }
            return;
        }
        const std::string& translated = translation->origin_->text();
        bool englishInside = false;
        bool translatedInside = false;
        // The || stops at the first difference, which may leave the flags unset. The branch that
        // reads them runs only after both calls of namedPlaceholders.
        if (formatPlaceholders(translated) != formatPlaceholders(english) ||
            namedPlaceholders(translated, translatedInside) !=
                namedPlaceholders(english, englishInside)) {
            faults.emplace_back(translation->origin_->where(),
                                "the placeholders of '" + translated + "' differ from English '" +
                                    english + "' at " + origin_->where().text());
        } else if (translatedInside && !englishInside) {
            faults.emplace_back(
                translation->origin_->where(),
                "in '" + translated + "' a number must come before its suit_number");
        }
        return;
    }
    for (const std::string& key : keyOrder_) {
        const bool present = translation != nullptr && translation->children_.contains(key);
        children_.at(key).collectFaults(present ? &translation->children_.at(key) : nullptr,
                                        language, pathTo(path, key), faults);
    }
    if (translation == nullptr) {
        return;
    }
    for (const std::string& key : translation->keyOrder_) {
        if (!children_.contains(key)) {
            faults.emplace_back(translation->children_.at(key).origin_->where(),
                                "'" + pathTo(path, key) + "' is not in the English");
        }
    }
}

Source MergedValue::result() const {
    if (shape_ == Shape::Text) {
        return *origin_;
    }
    Source whole(isList() ? Source::Kind::Sequence : Source::Kind::Map, origin_->where());
    if (!isList()) {
        for (const std::string& key : keyOrder_) {
            whole.append(key, children_.at(key).result());
        }
        return whole;
    }
    // children_ is sorted as text, where "10" comes before "2", so the items are sorted again by
    // number.
    std::map<std::size_t, Source> items;
    for (const auto& [key, value] : children_) {
        items[std::stoul(key)] = value.result();
    }
    for (auto& [index, item] : items) {
        // With indices 1 and 3 filled, empty items go in at 0 and 2, each of the kind of the
        // filled item that follows it.
        while (whole.items().size() < index) {
            whole.append(Source(item.kind(), item.where()));
        }
        whole.append(std::move(item));
    }
    return whole;
}

void MergedValue::adopt(Shape shape, const Source& source) {
    // The names follow the order of Shape, whose value is the index.
    constexpr const char* kShapeNames[] = {"nothing", "a text", "a sequence", "a !list", "a map"};
    if (shape_ == Shape::Unset) {
        shape_ = shape;
        origin_ = &source;
    } else if (shape_ != shape) {
        source.fail(std::string(kShapeNames[static_cast<int>(shape)]) + " here, but " +
                    kShapeNames[static_cast<int>(shape_)] + " at " + origin_->where().text());
    }
}

// Adding to a std::map moves no element, so the returned reference stays valid while more children
// are added.
MergedValue& MergedValue::child(const std::string& key) {
    const auto [entry, added] = children_.try_emplace(key);
    if (added) {
        keyOrder_.push_back(key);
    }
    return entry->second;
}

} // namespace grumbleton::bake
