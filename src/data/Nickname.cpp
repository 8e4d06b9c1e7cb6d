/*
 * Judges nicknames and shortens them for display. The filter stores each forbidden word under its
 * first character, and a check walks through the name and compares what follows each character
 * with the stored endings. Words and names are both lower-cased before they meet. Shortening
 * shares the same way of splitting text into UTF-8 characters and adds up fixed widths.
 */
#include "data/Nickname.h"

#include <algorithm>
#include <bit>

#include "base/Plist.h"
#include "base/Regex.h"
#include "base/Utf8.h"
#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {
namespace {

constexpr int kShortestName = 3;
constexpr float kNarrowWidth = 9;
constexpr float kWideWidth = 18;
constexpr float kEllipsisWidth = 3 * kNarrowWidth;

/// The character at `position`; shorter than its first byte announces if the text ends there.
std::string_view characterAt(std::string_view text, std::size_t position) {
    // The position must lie inside the text. substr stops at the end, so a character that is cut
    // off cannot cause a read beyond it.
    return text.substr(position,
                       getUtf8ByteNumByFirstWord(static_cast<std::uint8_t>(text[position])));
}

/// The number of bytes of the leading characters that fit in `width`.
std::size_t bytesThatFit(std::string_view name, float width) {
    // Stops before the first character that would exceed the width, so a character is never split.
    // An exact fit counts: two letters need 18.
    std::size_t position = 0;
    float used = 0;
    while (position < name.size()) {
        const std::size_t size = characterAt(name, position).size();
        used += size == 1 ? kNarrowWidth : kWideWidth;
        if (used > width) {
            break;
        }
        position += size;
    }
    return position;
}

} // namespace

void NicknameFilter::initGameSensitiveVocabularyInfoArrayList(const DataSource& source) {
    words_.clear();
    for (const DataRow& entry : source.rows("GameSensitiveVocabulary.plist")) {
        const std::string word = toLowerAscii(entry.plist().text());
        if (word.empty()) {
            continue;
        }
        // "abc" is filed as the ending "bc" under "a".
        const std::string first(characterAt(word, 0));
        const auto [place, isNew] = words_.try_emplace(first);
        if (!isNew || word.size() > first.size()) {
            place->second.insert(word.substr(first.size()));
        }
    }
}

GamePlayerNickNameErrorType NicknameFilter::judgeSpecifiedStringWhetherShieldInfoFlag(
    std::string_view name) const {
    static const Regex forbiddenCharacter(R"([^\x{4E00}-\x{9FA5}0-9a-zA-Z])");
    // Length is judged first, so a short name with a forbidden character is reported as too short.
    if (utf::length(name) < kShortestName) {
        return GamePlayerNickNameErrorType::TooShort;
    }
    // Validity is tested first, so the expression is searched only in valid UTF-8.
    if (!utf::isValid(name) || forbiddenCharacter.search(name)) {
        return GamePlayerNickNameErrorType::ForbiddenCharacter;
    }
    return containsSensitiveWord(toLowerAscii(name)) ? GamePlayerNickNameErrorType::SensitiveWord
                                                     : GamePlayerNickNameErrorType::Accepted;
}

bool NicknameFilter::containsSensitiveWord(std::string_view lowerCaseName) const {
    // A final one-byte character starts no word.
    for (std::string_view rest = lowerCaseName; rest.size() > 1;) {
        const std::string_view first = characterAt(rest, 0);
        rest.remove_prefix(first.size());
        const auto* endings = findRecord(words_, first);
        if (endings == nullptr) {
            continue;
        }
        // A one-character word that shares its character with longer ones counts only at the end.
        const auto follows = [rest](const std::string& ending) {
            return ending.empty() ? rest.empty() : rest.starts_with(ending);
        };
        if (endings->empty() || std::ranges::any_of(*endings, follows)) {
            return true;
        }
    }
    return false;
}

std::size_t getUtf8ByteNumByFirstWord(std::uint8_t firstByte) {
    // The leading one bits give the length: 0xE4 has three, so 3 bytes. ASCII has none and is
    // raised to 1.
    return static_cast<std::size_t>(std::max(1, std::countl_one(firstByte)));
}

char* gameStrlwr(char* text) {
    // Only the letters are copied back; the terminator stays in place because the length does not
    // change.
    std::ranges::copy(toLowerAscii(text), text);
    return text;
}

std::string getSpecifyLengthNickName(std::string_view name, float width) {
    // Room for the dots is taken off only when the name is too long. Six letters in a width of 45
    // leave 18, which gives two letters and the dots.
    return bytesThatFit(name, width) == name.size()
               ? std::string(name)
               : getSpecifyLengthNickName1(name, width - kEllipsisWidth);
}

std::string getSpecifyLengthNickName1(std::string_view name, float width) {
    const std::size_t size = bytesThatFit(name, width);
    return std::string(name.substr(0, size)) + (size < name.size() ? "..." : "");
}

} // namespace grumbleton
