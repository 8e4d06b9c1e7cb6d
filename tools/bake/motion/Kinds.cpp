/*
 * Holds named templates and fills them in, alongside small readers for pairs, colours and trimmed
 * maps. Kinds keeps pointers to the templates it is given. Instantiating one checks the arguments
 * of a use against the template's parameters, then copies the rest of the template with its
 * expressions worked out. The copy may itself hold further uses, which the caller instantiates in
 * turn with a greater depth.
 */
#include "bake/motion/Kinds.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/core/Expression.h"
#include "bake/core/Plan.h"

namespace grumbleton::bake {
namespace {

constexpr int kDeepestKind = 8;

/// Brighter than the colours of the art, because most effects add their light to the scene.
const std::map<std::string, unsigned> kPalette = {
    {"white", 0xffffff}, {"ivory", 0xfff0c8},  {"gold", 0xffc84a},  {"amber", 0xff9a2a},
    {"fire", 0xff6a1a},  {"red", 0xff3a28},    {"pink", 0xff6fb4},  {"purple", 0xb060ff},
    {"blue", 0x3f8fff},  {"cyan", 0x60e0ff},   {"green", 0x62e84a}, {"steel", 0xb8cadb},
    {"dust", 0xcdb48c},  {"brown", 0x8a5a2c},  {"stone", 0x8c8478}, {"smoke", 0x4a4440},
    {"blood", 0x9a1810}, {"shadow", 0x1c1008},
};

/// The copy takes the place of the use, so that a bad argument is blamed on whoever gave it.
Source filledIn(const Source& source, const Scope& scope, const Location& where) {
    // Only values are substituted; the keys of a map are copied as they are written.
    if (source.isText()) {
        return {substitute(source.text(), scope), where};
    }
    Source copy(source.kind(), where);
    if (source.isSequence()) {
        for (const Source& item : source.items()) {
            copy.append(filledIn(item, scope, where));
        }
    } else {
        for (const auto& [key, value] : source.entries()) {
            copy.append(key, filledIn(value, scope, where));
        }
    }
    return copy;
}

} // namespace

Pair readPair(const Source& source, std::string_view key, Pair fallback) {
    const Source* const value = source.find(key);
    if (value == nullptr) {
        return fallback;
    }
    const auto [x, y] = value->pair();
    return {x, y};
}

unsigned readColor(const Source& source, std::string_view key, unsigned fallback) {
    const Source* const value = source.find(key);
    if (value == nullptr) {
        return fallback;
    }
    const std::string& text = value->text();
    if (const auto named = kPalette.find(text); named != kPalette.end()) {
        return named->second;
    }
    // The test admits exactly six hexadecimal digits, so std::stoul below can neither throw nor
    // stop early at a stray character.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != text.npos) {
        value->fail("unknown colour '" + text + "'");
    }
    return static_cast<unsigned>(std::stoul(text, nullptr, 16));
}

std::string colorText(unsigned color) {
    return fmt::format("{:06x}", color);
}

Source without(const Source& source, std::initializer_list<std::string_view> keys) {
    Source copy(Source::Kind::Map, source.where());
    for (const auto& [key, value] : source.entries()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            copy.append(key, value);
        }
    }
    return copy;
}

void Kinds::add(const Source& kinds) {
    for (const auto& [name, kind] : kinds.entries()) {
        // A failed emplace leaves the earlier kind in place, so the error can point at both
        // definitions.
        if (const auto [first, added] = kinds_.emplace(name, &kind); !added) {
            throw duplicateName(name, kind.where(), first->second->where());
        }
    }
}

Source Kinds::instantiate(const Source& use, int depth) const {
    const std::string& name = use.at("kind").text();
    const auto kind = kinds_.find(name);
    if (kind == kinds_.end()) {
        use.fail("unknown kind '" + name + "'");
    }
    // A kind that uses itself would be filled in without end. A use at depth 8 still passes and
    // one at depth 9 fails.
    if (depth > kDeepestKind) {
        use.fail("the kind '" + name + "' contains itself");
    }
    const Source& parameters = kind->second->at("parameters");
    for (const auto& [key, value] : use.entries()) {
        if (key != "kind" && parameters.find(key) == nullptr) {
            value.fail("the kind '" + name + "' has no parameter '" + key + "'");
        }
    }
    Scope scope;
    // The argument in the use wins over the parameter's default. A name that is not a parameter
    // yields nothing, even if the use has such a key, as with "kind".
    scope.variable = [&](const std::string& key) -> std::optional<std::string> {
        const Source* const fallback = parameters.find(key);
        return fallback != nullptr ? std::optional(use.text(key, fallback->text())) : std::nullopt;
    };
    // Dropping the parameters first keeps their defaults out of the filled-in copy.
    return filledIn(without(*kind->second, {"parameters"}), scope, use.where());
}

} // namespace grumbleton::bake
