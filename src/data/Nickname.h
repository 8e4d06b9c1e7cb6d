#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace grumbleton {

class DataSource;

enum class GamePlayerNickNameErrorType {
    Accepted = 0,
    TooShort = 1,
    ForbiddenCharacter = 2,
    SensitiveWord = 3
};

/// Judges a nickname by its length, its characters and a list of forbidden words.
class NicknameFilter {
public:
    void initGameSensitiveVocabularyInfoArrayList(const DataSource& source);

    /// A name has at least three characters, all of them ASCII letters, digits or common Chinese
    /// characters, and holds no listed word in any letter case.
    GamePlayerNickNameErrorType judgeSpecifiedStringWhetherShieldInfoFlag(
        std::string_view name) const;

private:
    bool containsSensitiveWord(std::string_view lowerCaseName) const;

    /// The rest of each word, under its first character. With an empty set the character itself is
    /// the word.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> words_;
};

/// The byte length that a UTF-8 character's first byte announces; 1 for a continuation byte.
std::size_t getUtf8ByteNumByFirstWord(std::uint8_t firstByte);

/// Lower-cases the ASCII letters of `text` in place and returns it.
char* gameStrlwr(char* text);

/// `name`, shortened with "..." to fit `width`. A one-byte character is 9 wide, any other 18.
std::string getSpecifyLengthNickName(std::string_view name, float width);

/// The same, except that the dots come on top of `width`.
std::string getSpecifyLengthNickName1(std::string_view name, float width);

} // namespace grumbleton
