/*
 * Runs the text tables over plist files that exist only in the `files` map: a test fills the map,
 * has `data` load it, then reads through the accessors. SetUp supplies the string table that the
 * other files refer to by key. What a lookup lacks comes back empty, and some lookups also record
 * it in a shared list, which takeResourceMisses hands over; tests empty that list after loading,
 * so that it then holds only what their own reads missed.
 */
#include "data/TextTables.h"

#include "base/ResourceMisses.h"
#include "data/DataSource.h"
#include "data/FakeDataFiles.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Nickname.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

class Texts : public testing::Test, public FakeDataFiles {
protected:
    void SetUp() override {
        // The three entries differ on purpose: a key with the usual prefix, a key without it, and
        // a key whose value is a list and so has no text to give.
        files["GameString.plist"] = dictionaryOf(
            {{"UiString_Ale", "Ale"}, {"plain", "Resolved"}, {"UiString_List", listOf({"a"})}});
    }

    // Replaces the word list and reads it in again on each call, so a case depends on no earlier
    // one.
    int judge(std::initializer_list<Plist> words, std::string_view name) {
        files["GameSensitiveVocabulary.plist"] = listOf(words);
        data.nicknames().initGameSensitiveVocabularyInfoArrayList(data.source());
        return static_cast<int>(data.nicknames().judgeSpecifiedStringWhetherShieldInfoFlag(name));
    }
};

TEST_F(Texts, OnlyWholeReferencesAreResolved) {
    // "plain" is a key of the string table, yet stays as it is here: a list element is resolved
    // only if the whole of it is a prefixed key that exists.
    files["row"] = dictionaryOf(
        {{"texts", listOf({"UiString_Ale", "plain", "UiString_None", "an UiString_Ale"})},
         {"numbers", listOf({"3", "70000", "x"})},
         {"text", "UiString_Ale"}});
    data.read("GameString.plist");
    const DataRow row = data.source().dictionary("row");

    EXPECT_THAT(row.readArrayForPlistKey("texts"),
                ElementsAre("Ale", "plain", "UiString_None", "an UiString_Ale"));
    // 70000 does not fit 16 bits and wraps to 70000 - 65536 = 4464; text that is no number gives
    // 0.
    EXPECT_THAT(row.integers<std::uint16_t>("numbers"), ElementsAre(3, 4464, 0));
    EXPECT_EQ(row.plainText("text"), "UiString_Ale");
    // Reading a value as the wrong kind gives an empty result, in either direction.
    EXPECT_EQ(row.readStringForPlistKey("texts"), "");
    EXPECT_TRUE(row.readArrayForPlistKey("text").empty());
    EXPECT_EQ(data.strings().getGameStringForKey("UiString_List"), "");
}

TEST_F(Texts, LanguageTableRecordsWhatItLacksAndIsReplacedByAReload) {
    files["GameManualLanguageTextInfo.plist"] =
        dictionaryOf({{"Fire3v3", "UiString_Ale"},
                      {"ROLE", listOf({"wrong kind"})},
                      {"cantPlayTip", listOf({"first", "", "third"})}});
    data.loadAllData();
    takeResourceMisses();
    // The reference is taken before the reload and read after it, so a reload has to refill this
    // same object.
    const GameManualLanguageTextInfo& language = data.language();

    EXPECT_EQ(language.get3v3Fire(), "Ale");
    EXPECT_EQ(language.getCantPlayTips()[2], "third");
    EXPECT_EQ(language.getCantPlayTips()[1] + language.getCantPlayTips()[3] + language.getROLE(),
              "");
    EXPECT_THAT(takeResourceMisses(),
                ElementsAre("text ROLE", "text cantPlayTip[1]", "text cantPlayTip[3]"));

    // Only the string table changes for Fire3v3, so "Bier" shows that references are resolved
    // anew. The erased list must come back empty, not keep its old tips.
    files["GameString.plist"].set("UiString_Ale", "Bier");
    files["GameManualLanguageTextInfo.plist"].erase("cantPlayTip");
    reload();
    EXPECT_EQ(language.get3v3Fire(), "Bier");
    EXPECT_EQ(language.getCantPlayTips().size(), 0u);
}

TEST_F(Texts, FirstErrorOfAnIdWinsAndAnUnknownIdIsAMiss) {
    const auto error = [](const char* title) {
        return dictionaryOf({{"ErrorMessageID", "7"},
                             {"ErrorMessageTitle", title},
                             {"ErrorMessageContentList", listOf({"UiString_Ale"})}});
    };
    files["GameErrorMessageInfo.plist"] = listOf({error("first"), error("second")});
    data.loadLoginData();
    takeResourceMisses();

    EXPECT_THAT(data.texts().getSpecifiedErrorMessageIDRelevanceErrorMessageContent(7),
                testing::FieldsAre("first", ElementsAre("Ale")));
    EXPECT_EQ(
        data.texts().getSpecifiedErrorMessageIDRelevanceErrorMessageContent(8).ErrorMessageTitle,
        "");
    EXPECT_THAT(takeResourceMisses(), ElementsAre("error message 8"));
}

TEST_F(Texts, ChatAndBattleMessagesLookUpEveryValue) {
    // "1" and "01" are the same number, so their phrases join in one list. Loading twice must not
    // double it. Unlike list elements of a row, "plain" is looked up here without a prefix.
    files["QuickChatLog.plist"] =
        dictionaryOf({{"1", listOf({"plain"})}, {"-1", listOf({"Hi"})}, {"01", listOf({"Bye"})}});
    files["message.plist"] = dictionaryOf({{"KEYED", "plain"}, {"DIRECT", "Cheers"}});
    data.loadAllData();
    reload();
    const TextTables& texts = data.texts();

    EXPECT_THAT(texts.getGameQuickChatLog().at(1), ElementsAre("Resolved", "Bye"));
    EXPECT_EQ(texts.quickChatPhrase(-1, 0), "Hi");
    EXPECT_EQ(texts.quickChatPhrase(-1, 1) + texts.quickChatPhrase(9, 0), "");
    EXPECT_EQ(texts.battleMessage("KEYED"), "Resolved");
    EXPECT_EQ(texts.battleMessage("DIRECT"), "Cheers");
    EXPECT_EQ(texts.battleMessage("ABSENT"), "");
}

TEST_F(Texts, NicknamesAreJudgedByLengthCharactersAndWords) {
    // Length counts characters, not bytes: "酒馆" is six bytes but two characters, hence 1. Code 2
    // covers the space, the accented letter and broken UTF-8, such as a three-byte character cut
    // after two. Code 3 ignores case. The empty word in the list must match nothing, or "abc"
    // could not give 0.
    const std::pair<const char*, int> cases[] = {
        {"", 1},      {"ab", 1},    {"酒馆", 1}, {"abc", 0},     {"小酒馆", 0},
        {"bax", 0},   {"a b c", 2}, {"café", 2}, {"abc\xff", 2}, {"abc\xe4\xb8", 2},
        {"xbadx", 3}, {"baDxy", 3}, {"xybad", 3}};
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(judge({"", "BAD"}, name), code) << name;
    }
}

TEST_F(Texts, OneCharacterWordsDependOnTheirPlace) {
    // A word of one character counts inside a name but not at its start. At the end it counts in
    // "ab酒", where a longer listed word begins with it, but not in "abx", where it is the only
    // word.
    EXPECT_EQ(judge({"x"}, "axb"), 3);
    EXPECT_EQ(judge({"x"}, "abx"), 0);
    EXPECT_EQ(judge({"x", "xy"}, "xa1"), 0);
    EXPECT_EQ(judge({"x", "xy"}, "axy"), 3);
    EXPECT_EQ(judge({"酒馆", "酒"}, "ab酒"), 3);
    EXPECT_EQ(judge({"酒馆", "酒"}, "酒ab"), 0);
}

TEST(Nickname, IsShortenedByWholeCharacters) {
    EXPECT_EQ(getSpecifyLengthNickName("abcdefghij", 90), "abcdefghij");
    EXPECT_EQ(getSpecifyLengthNickName("abcdefghij", 80), "abcde...");
    EXPECT_EQ(getSpecifyLengthNickName("a小酒馆", 62), "a小...");
    // The last byte announces a longer character than the text holds, and still comes back
    // unchanged.
    EXPECT_EQ(getSpecifyLengthNickName("ab\xf0", 90), "ab\xf0");
    EXPECT_EQ(getSpecifyLengthNickName1("abc", 8), "...");
    EXPECT_EQ(getSpecifyLengthNickName1("", -5), "");
    // Both results equal the number of leading one bits in the byte, even for bytes that cannot
    // begin a character.
    EXPECT_EQ(getUtf8ByteNumByFirstWord(0x80), 1u);
    EXPECT_EQ(getUtf8ByteNumByFirstWord(0xff), 8u);
}

} // namespace
} // namespace grumbleton
