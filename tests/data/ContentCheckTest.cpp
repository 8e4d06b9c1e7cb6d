// The readers are silent about missing data, so these tests are what guards the baked resource set.

#include <regex>

#include "base/Format.h"
#include "base/Plist.h"
#include "base/Plural.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/Text.h"
#include "data/AchievementTable.h"
#include "data/CardTable.h"
#include "data/DataSource.h"
#include "data/GameTables.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/MedalTable.h"
#include "data/MissionTable.h"
#include "data/Nickname.h"
#include "data/PortraitTable.h"
#include "data/SceneryTable.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "data/TextTables.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

using testing::IsEmpty;

/// Calls `visit` with the path and the text of every leaf.
void forEachText(const Plist& value, const std::string& path,
                 const std::function<void(const std::string&, const std::string&)>& visit) {
    if (value.isText()) {
        visit(path, value.text());
    }
    for (std::size_t index = 0; index < value.items().size(); ++index) {
        // A step is the key in a dictionary and the position in a list, so the second text of the
        // list `tips` in a.plist has the path `a.plist/tips/1`. Keys and items must run in
        // parallel for this. The same path finds the same text in another language's file.
        const std::string step = value.isDictionary() ? value.keys()[index] : std::to_string(index);
        forEachText(value.items()[index], path + '/' + step, visit);
    }
}

/// The numbers that a text states, each once: the digits that do not end a name such as `card1`
/// or a colour such as `ff5040`, with thousands written 1,000, 1.000 or 1 000 read as one number.
std::set<std::string> statedNumbers(std::string_view text) {
    // Compared by hand because the bytes of UTF-8 text may be negative chars, for which
    // std::isdigit is undefined.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto endsName = [&](std::size_t at) {
        const char c = text[at];
        return isDigit(c) || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    // The length of the run of digits at a position, and 0 at or past the end of the text, so
    // callers need not check the bounds first.
    const auto digitsAt = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && isDigit(text[end])) {
            ++end;
        }
        return end - at;
    };
    std::set<std::string> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t run = digitsAt(at);
        if (run == 0) {
            ++at;
            continue;
        }
        // Decided before `at` moves on, from the character in front of the run. A run that is not
        // stated is still stepped over whole. In "3v3" the first 3 counts and the second, after a
        // letter, does not.
        const bool stated = at == 0 || !endsName(at - 1);
        std::string number(text.substr(at, run));
        at += run;
        // The last two are the no-break space and the narrow one, which take several bytes in
        // UTF-8; hence steps of the separator's size and not of one.
        for (const std::string_view separator : {",", ".", " ", "\u00a0", "\u202f"}) {
            // Exactly three digits must follow: "1,000,000" becomes 1000000, while "1,5" stays 1
            // and 5. A plain space joins as well, so "5 100" is read as 5100, in every language
            // alike.
            while (stated && text.substr(at).starts_with(separator) &&
                   digitsAt(at + separator.size()) == 3) {
                number += text.substr(at + separator.size(), 3);
                at += separator.size() + 3;
            }
        }
        if (stated) {
            numbers.insert(number);
        }
    }
    // A set, so neither the order of the numbers nor how often one is repeated matters when two
    // texts are compared.
    return numbers;
}

// Loads all the tables anew for each test, so a test may change them freely. Reading a missing
// file or entry raises no error but is noted as a miss, which a test must ask for to notice.
class ContentCheck : public testing::Test {
protected:
    void SetUp() override {
        // The result is dropped on purpose: misses noted before this test must not count against
        // it, while those of the load that follows must.
        takeResourceMisses();
        tables.loadAllData();
    }

    // A reward needs a positive value. For a portrait that value is an id and not an amount, so it
    // must also lead to an entry in the portrait table.
    void expectRealRewards(const ArrayList<RewardStruct>& rewards) {
        EXPECT_FALSE(rewards.empty());
        for (const RewardStruct& reward : rewards) {
            EXPECT_GT(reward.value, 0);
            if (reward.kind == RewardStruct::Kind::Portrait) {
                EXPECT_NE(tables.portraits().getSinglePortraitInfoObject(reward.value), nullptr);
            }
        }
    }

    // Declared before `tables`, which is built from it: members are initialised in the order of
    // their declaration.
    const GameTables::Loader load = GameTables::packagedLoader();
    GameTables tables{load};
};

TEST_F(ContentCheck, EveryFileExistsAndEveryReferenceResolves) {
    for (const std::string& file : GameTables::fileNames()) {
        forEachText(load(file), file, [this](const std::string&, const std::string& text) {
            // The resolved text is not needed. What counts is the miss noted when a reference
            // leads nowhere, and the check below gathers these together with the misses of the
            // loading itself.
            tables.strings().resolveReference(text);
        });
    }
    EXPECT_THAT(takeResourceMisses(), IsEmpty());
}

TEST_F(ContentCheck, ALanguageChangeGivesTheSameTablesAndKeepsThePlayersState) {
    // One size for each table or list, taken before and after the second load. A list that was
    // appended to and not replaced would come out twice as long, and one that was cleared and not
    // refilled would be 0.
    const auto sizes = [this] {
        const TextTables& texts = tables.texts();
        const CardTable& cards = tables.cards();
        const PagodaInitData& tower = *tables.tower().getCurrentGamePagodaDetailDataInfo();
        return std::vector<std::size_t>{
            tables.heroes().all().size(),
            tables.heroes().allSkills().size(),
            tables.heroes().allSkins().size(),
            cards.allKinds().size(),
            cards.allRageSkills().size(),
            cards.allSpecialCards().size(),
            cards.getPVCBuffList().size(),
            tables.shop().all().size(),
            tables.shop().offers().size(),
            tables.achievements().all().size(),
            tables.missions().all().size(),
            tables.medals().all().size(),
            tables.portraits().all().size(),
            tower.getTowerInfo().size(),
            tower.bosses().size(),
            tables.scenery().backgrounds().size(),
            texts.getGameQuickChatLog().size(),
            texts.getGameQuickChatLog().at(TextTables::kOfferedPhrases).size(),
            texts.getGameGeneralRuleInfo().size(),
            texts.getGameReadyRuleInfo().size(),
            texts.getGameManualGlossaryInfo().size(),
            texts.getGamePlayExplainLayerLabelInfoArray().size(),
            std::size_t{texts.loadingTipCount()},
        };
    };
    const std::vector<std::size_t> before = sizes();
    HeroCardInfo* leo = tables.heroes().getSingleHeroDetailInfo(1);
    ASSERT_NE(leo, nullptr);
    leo->setHeroBoughtStatus(true);
    leo->setHeroSetSkinID(102);
    // Both `leo` and this reference are kept across the second load, so the tables must update
    // their entries in place. Replacing an entry would leave them dangling.
    ShopPurchaseItemInfo& item =
        *tables.shop().getShopSinglePurchaseItemInfo(tables.shop().all().begin()->first);
    item.setShopPurchaseShowPrice(7);

    // No language is in fact switched here: the flag is lowered and everything loaded again
    // through the same loader, so the sizes must come out equal. The flag has to go down before
    // the load.
    tables.setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
    tables.loadAllData();

    EXPECT_EQ(sizes(), before);
    // Compares the address: the hero must be the very same object, not an equal copy, before its
    // state is read through the old pointer.
    EXPECT_EQ(tables.heroes().getSingleHeroDetailInfo(1), leo);
    EXPECT_TRUE(leo->getHeroBoughtStatus());
    // What setHeroSetSkinID stored is read back through getHeroDefaultSkinID.
    EXPECT_EQ(leo->getHeroDefaultSkinID(), 102u);
    EXPECT_EQ(item.getShopPurchaseShowPrice(), 7);
    EXPECT_THAT(takeResourceMisses(), IsEmpty());
}

TEST_F(ContentCheck, EveryPictureThatATableNamesExists) {
    SearchPaths pictures;
    // The English pictures are searched as well as the common ones, since a picture with writing
    // on it may exist per language.
    pictures.setSearchPaths({"android/en/image", "android/common/image"});
    const Plist frames = load("FrameIndex.plist");
    for (const std::string& file : GameTables::fileNames()) {
        forEachText(load(file), file, [&](const std::string& path, const std::string& text) {
            // A name with "%" is a pattern that is filled in at run time, so there is no file of
            // that name to look for. Any other picture may be either a frame of the index or a
            // file of its own.
            if (text.ends_with(".png") && !containsText(text, "%")) {
                EXPECT_TRUE(frames.contains(text) || pictures.find(text)) << path << ": " << text;
            }
        });
    }
}

// A translation states the numbers its English does: a count, an amount of damage, a range.
TEST_F(ContentCheck, TranslationsKeepTheEnglishPlaceholdersAndNumbers) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    for (const auto& file : std::filesystem::directory_iterator(root / "en/plistFile")) {
        const std::string name = file.path().filename().string();
        // The English texts by path, gathered first so that each translation's leaves can be
        // looked up under the same path.
        std::map<std::string, std::string> english;
        forEachText(
            readPlistFile(file.path()), name,
            [&english](const std::string& path, const std::string& text) { english[path] = text; });

        for (const char* language : {"ch", "fra", "it", "de", "es", "ned", "ru"}) {
            const Plist translation = readPlistFile(root / language / "plistFile" / name);
            // Needed on its own, because a file that could not be read has no texts to compare and
            // would pass the checks below.
            EXPECT_FALSE(translation.isNull()) << language << ' ' << name;
            forEachText(translation, name, [&](const std::string& path, const std::string& text) {
                EXPECT_EQ(formatPlaceholders(text), formatPlaceholders(english[path]))
                    << language << ' ' << path;
                // A path that English lacks gives an empty text here, so a number stated there
                // fails. The sets leave a translation free to state its numbers in another order.
                EXPECT_EQ(statedNumbers(text), statedNumbers(english[path]))
                    << language << ' ' << path << ": " << text;
            });
        }
    }
}

// A name's forms after a count are as many as its language's rule has, and the first is the name.
TEST_F(ContentCheck, CountedNamesHaveTheFormsOfTheirLanguagesRule) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    constexpr std::string_view kCounted = "_Counted";
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        const std::filesystem::path folder = root / language / "plistFile";
        const Plist texts = readPlistFile(folder / "GameManualLanguageTextInfo.plist");
        const std::string rule = texts["PluralRule"].text();
        // A plural rule goes by the name of its language's folder, and that name is what
        // pluralFormCount gets below.
        EXPECT_EQ(rule, language);
        const Plist strings = readPlistFile(folder / "GameString.plist");
        int counted = 0;
        for (const std::string& key : strings.keys()) {
            if (!key.ends_with(kCounted)) {
                continue;
            }
            ++counted;
            const std::vector<std::string> forms = split(strings[key].text(), '|');
            EXPECT_EQ(std::ssize(forms), pluralFormCount(rule)) << language << ' ' << key;
            // Cuts the suffix off: the forms under `X_Counted` belong to the name under `X`.
            const std::string name = key.substr(0, key.size() - kCounted.size());
            // Must stop the test, since front() of an empty list is undefined. It ends the whole
            // test, the languages still to come included.
            ASSERT_FALSE(forms.empty()) << language << ' ' << key;
            EXPECT_EQ(forms.front(), strings[name].text()) << language << ' ' << key;
            for (const std::string& form : forms) {
                // A form of nothing but spaces counts as missing too, as in "a| |b".
                EXPECT_FALSE(trim(form).empty()) << language << ' ' << key;
            }
        }
        // Guards the loop itself: if no key had the suffix, nothing above would have been checked
        // and the test would still pass.
        EXPECT_GT(counted, 0) << language;
    }
}

// These counts of cards are often one, so no language writes the count straight before "cards".
TEST_F(ContentCheck, ACountOfCardsThatCanBeOneIsNotFollowedByAPlural) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    const std::pair<const char*, const char*> kPlurals[] = {
        {"en", " cards"},  {"fra", " cartes"},  {"it", " carte"}, {"de", " Karten"},
        {"es", " cartas"}, {"ned", " kaarten"}, {"ru", " карт"},
    };
    for (const auto& [language, plural] : kPlurals) {
        const Plist messages = readPlistFile(root / language / "plistFile" / "message.plist");
        for (const char* key :
             {"R1_PLEASE_SELECT_A_CARD_FOF_PLAYER", "R4_HERO_GET_CARD", "TM_TACTICIAN"}) {
            const std::string text = messages[key].text();
            // Asked first, because a message that is missing or has lost its number would satisfy
            // the next check without proving anything.
            EXPECT_THAT(text, testing::HasSubstr("number1")) << language << ' ' << key;
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(std::string("number1") + plural)))
                << language << ' ' << key;
        }
    }
}

// Skills and cards such as "Quick Paws" are named in the plural, so the sentence that tells one
// took effect has the player for its subject, never the name its verb would have to agree with.
TEST_F(ContentCheck, WhatTookEffectIsToldAfterThePlayerWhoseItIs) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    const std::pair<const char*, const char*> kTold[] = {
        {"EM_SB__RAGE_TRIGGERED", "rage1"},           {"EM_SB__ABILITY_TRIGGERED", "ability1"},
        {"EM_SB__ABILITY_TRIGGERED_ENH", "ability1"}, {"R3_HERO_RAGE_TRIGGED", "rage1"},
        {"R7_HERO_EQUIP_TRIGGED", "card1"},           {"R8_HERO_ABILITY_TRIGGED", "ability1"},
        {"R8_HERO_ABILITY_TRIGGED_ENH", "ability1"},
    };
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        const Plist messages = readPlistFile(root / language / "plistFile" / "message.plist");
        for (const auto& [key, name] : kTold) {
            const std::string text = messages[key].text();
            const std::size_t player = text.find("player1");
            ASSERT_NE(player, std::string::npos) << language << ' ' << key;
            // The first places of the two are compared. "player1: rage1" has them at 0 and 9 and
            // passes; "rage1 of player1" has them the other way round and fails.
            EXPECT_GT(text.find(name), player) << language << ' ' << key << ": " << text;
        }
    }
}

// A Russian preposition would need the name after it declined ("у Уголька", "на Уголька"), which
// a name put into the sentence cannot be: a noun such as "игрока" takes the case, and the name
// follows it as it is.
TEST_F(ContentCheck, NoRussianPrepositionStandsRightBeforeAName) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    // Words are compared exactly, so a preposition that may open a sentence needs its capitalised
    // form here as well.
    const std::set<std::string, std::less<>> kPrepositions = {
        "у",   "У",   "для",   "Для",   "от",     "От",    "из",    "Из",    "без",
        "до",  "к",   "К",     "ко",    "с",      "С",     "со",    "в",     "В",
        "во",  "на",  "На",    "о",     "об",     "по",    "за",    "над",   "под",
        "при", "про", "перед", "через", "против", "после", "кроме", "около",
    };
    // The words that the battle texts replace with names, each ending in a digit.
    const std::regex kName("(player|role|card|ability|rage|buff)[0-9]");
    const Plist messages = readPlistFile(root / "ru/plistFile/message.plist");
    int names = 0;
    forEachText(messages, "message.plist", [&](const std::string& path, const std::string& text) {
        for (auto name = std::sregex_iterator(text.begin(), text.end(), kName);
             name != std::sregex_iterator(); ++name) {
            ++names;
            // The word before the name, up to the space that precedes the name.
            std::string before = text.substr(0, name->position());
            // A name at the very start, or straight after a bracket or a quotation mark, has no
            // word directly before it to judge.
            if (!before.ends_with(' ')) {
                continue;
            }
            before.pop_back();
            // Without an earlier space or line break find_last_of gives npos, and adding 1 wraps
            // it to 0, so the word starts with the text. "у player1" yields "у" and fails; "у
            // игрока player1" yields "игрока" and passes.
            const std::string word = before.substr(before.find_last_of(" \n") + 1);
            EXPECT_FALSE(kPrepositions.contains(word)) << path << ": " << text;
        }
    });
    // Makes sure that the pattern still finds the names. If their spelling changed, the loop would
    // run over nothing and the test would pass.
    EXPECT_GT(names, 100);
}

// A seat's hero, and the player, may be a man or a woman, so the battle's sentences say nothing of
// them in words that take one sex's form; these are the ones they once used.
TEST_F(ContentCheck, BattleLinesTakeNoSexFromTheHero) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    const std::pair<const char*, std::string_view> kSexedWords[] = {
        {"fra", "mourant"},  {"fra", "mourante"}, {"es", "moribundo"},
        {"es", "moribunda"}, {"it", "Lo aiuti"},  {"it", "La aiuti"},
    };
    for (const auto& [language, word] : kSexedWords) {
        const Plist messages = readPlistFile(root / language / "plistFile" / "message.plist");
        forEachText(messages, "message.plist",
                    [&](const std::string& path, const std::string& text) {
                        // A plain search that minds the case and also finds the word inside a
                        // longer one.
                        EXPECT_THAT(text, testing::Not(testing::HasSubstr(std::string(word))))
                            << language << ' ' << path;
                    });
    }
}

// A level, a tower floor and the 3v3 mode each have one name in a language, the one its glossary
// gives; these are the words that other screens once used for them.
TEST_F(ContentCheck, TranslationsNameLevelsFloorsAndModesInTheirOwnWords) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    const std::pair<const char*, std::string_view> kStrayWords[] = {
        {"ch", "Lv"},  {"fra", "Lv"}, {"it", "Lv"},    {"de", "Lv"},  {"es", "Lv"},
        {"ned", "Lv"}, {"ru", "Lv"},  {"de", "Etage"}, {"ru", "3v3"},
    };
    const auto isWordCharacter = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '_';
    };
    // Finds the word only where no ASCII letter, digit or underscore touches it: "Lv 5" has the
    // word "Lv", "Lvl" does not. The search goes on after a failed place, since "Lvl Lv" has it
    // further on.
    const auto containsWord = [&](std::string_view text, std::string_view word) {
        for (std::size_t at = text.find(word); at != std::string_view::npos;
             at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !isWordCharacter(text[at - 1])) &&
                (end == text.size() || !isWordCharacter(text[end]))) {
                return true;
            }
        }
        return false;
    };
    for (const auto& [language, word] : kStrayWords) {
        // Every file of the language is read, as the stray words may turn up on any screen. Only
        // the texts are searched; a key appears in the path and may contain the word.
        for (const auto& file :
             std::filesystem::directory_iterator(root / language / "plistFile")) {
            forEachText(readPlistFile(file.path()), file.path().filename().string(),
                        [&](const std::string& path, const std::string& text) {
                            EXPECT_FALSE(containsWord(text, word))
                                << language << ' ' << path << ": " << text;
                        });
        }
    }
}

// A line never breaks between a number and its unit, "3 Karten" or "number1 LP", nor after the
// number of "1 extra kaart": these languages join the number to the next word with a no-break
// space, as English and Chinese need not.
TEST_F(ContentCheck, ANumberKeepsItsUnitOnItsLine) {
    const std::filesystem::path root = packagedResourceRoot() / "android";
    const std::pair<const char*, std::vector<std::string_view>> kUnits[] = {
        {"de",
         {"Gold", "Diamant", "Diamanten", "LP", "EP", "Karte", "Karten", "Handkarten", "Wut",
          "Schaden", "T", "Tag", "Tage", "Tagen", "Stunde", "Stunden", "Std", "Minuten", "Min"}},
        {"fra",
         {"or", "diamant", "diamants", "PV", "XP", "carte", "cartes", "rage", "dégât", "dégâts",
          "jour", "jours", "heure", "heures", "minutes", "min", "h"}},
        {"es",
         {"de oro", "de diamantes", "de daño", "de furia", "PV", "XP", "carta", "cartas",
          "diamantes", "día", "días", "hora", "horas", "minutos", "min"}},
        {"it",
         {"oro", "diamanti", "PV", "XP", "carta", "carte", "rabbia", "danno", "danni", "giorno",
          "giorni", "ora", "ore", "minuti", "min"}},
        {"ned",
         {"goud", "diamanten", "LP", "XP", "kaart", "kaarten", "handkaarten", "woede", "schade",
          "dag", "dagen", "uur", "minuten", "min"}},
        {"ru", {"золота", "алмаза", "алмазов", "ОЗ",     "опыта", "карта", "карты",
                "карту",  "карте",  "ярость",  "ярости", "урон",  "урона", "дня",
                "дней",   "день",   "час",     "часа",   "часов", "минут", "мин"}},
    };
    // A stated number, a format's number or a battle text's number, after any opening sign.
    const std::regex number(R"([-+(«„"]*(\d+([.,]\d+)*|%[dus]|number\d))");
    // Latin letters with accents and Cyrillic ones begin with these bytes in UTF-8.
    const auto continuesWord = [](std::string_view rest) {
        // The text ends right after the unit, so the unit is a whole word.
        if (rest.empty()) {
            return false;
        }
        // std::isalnum takes the value of an unsigned char; a negative char from UTF-8 text would
        // be undefined.
        const auto c = static_cast<unsigned char>(rest.front());
        return std::isalnum(c) != 0 || c == '_' || c == 0xC3 || c == 0xD0 || c == 0xD1;
    };
    for (const auto& [language, units] : kUnits) {
        for (const auto& file :
             std::filesystem::directory_iterator(root / language / "plistFile")) {
            forEachText(
                readPlistFile(file.path()), file.path().filename().string(),
                [&](const std::string& path, const std::string& text) {
                    // Starts at 1, since a space at 0 has no word before it and `space - 1` would
                    // wrap round. Only ordinary spaces are found: a number joined by a no-break
                    // space stays in one piece with its unit and never matches `number` alone.
                    for (std::size_t space = text.find(' ', 1); space != std::string::npos;
                         space = text.find(' ', space + 1)) {
                        const std::size_t begin = text.find_last_of(" \n", space - 1) + 1;
                        const std::string before = text.substr(begin, space - begin);
                        const std::string_view after = std::string_view(text).substr(space + 1);
                        const auto startsWithUnit = [&](std::string_view rest) {
                            // A unit must be a whole word. In "3 Tage" the unit "Tag" is followed
                            // by an "e" and does not count, but "Tage" does; "3 Tische" matches
                            // neither these nor "T".
                            return std::ranges::any_of(units, [&](std::string_view unit) {
                                return rest.starts_with(unit) &&
                                       !continuesWord(rest.substr(unit.size()));
                            });
                        };
                        // A word between the two, as in "1 extra kaart", is kept to the number.
                        const std::size_t word = after.find_first_of(" \n");
                        // For "1 extra kaart" `after` is "extra kaart", the space is at 5, and the
                        // rest from 6 on, "kaart", is a unit. A line break in that place is left
                        // alone.
                        const bool breaks = startsWithUnit(after) ||
                                            (word != std::string_view::npos && after[word] == ' ' &&
                                             startsWithUnit(after.substr(word + 1)));
                        // The whole word before the space has to be a number, so "(3" counts and
                        // "card1" does not.
                        EXPECT_FALSE(breaks && std::regex_match(before, number))
                            << language << ' ' << path << ": " << text;
                    }
                });
        }
    }
}

TEST_F(ContentCheck, PromptsTipsRulesAndChatAreComplete) {
    const TextTables& texts = tables.texts();
    std::set<int> errorIds;
    for (const DataRow& row : tables.source().rows("GameErrorMessageInfo.plist")) {
        const int id = row.integer("ErrorMessageID");
        // insert reports false in `second` when the id was there already, which is how a duplicate
        // shows.
        EXPECT_TRUE(errorIds.insert(id).second) << "error " << id << " is given twice";
        EXPECT_NE(row.readStringForPlistKey("ErrorMessageTitle"), "") << id;
        EXPECT_EQ(row.readArrayForPlistKey("ErrorMessageContentList").size(), 1u)
            << "only one line is shown: " << id;
    }
    ASSERT_GT(texts.loadingTipCount(), 0u);
    // Runs one past the last tip on purpose: with three tips, 0 to 2 must have a text and 3 must
    // give an empty one.
    for (std::uint32_t index = 0; index <= texts.loadingTipCount(); ++index) {
        EXPECT_EQ(texts.loadingTip(index).empty(), index == texts.loadingTipCount()) << index;
    }
    for (const auto& page : {texts.getGameGeneralRuleInfo(), texts.getGameReadyRuleInfo(),
                             texts.getGameManualGlossaryInfo()}) {
        EXPECT_FALSE(page.empty());
        for (const RuleArticle& article : page) {
            EXPECT_THAT(article.paragraphs, testing::Each(testing::Not(IsEmpty())))
                << article.title;
        }
    }
    // The two lists must agree in order as well as in wording, so that a position means the same
    // phrase in both.
    EXPECT_EQ(texts.getGameQuickChatLog().at(TextTables::kOfferedPhrases),
              texts.getGameQuickChatLog().at(TextTables::kReceivedPhrases));
    // One refused name shows that the list of words was read: with an empty list, no name would be
    // refused for its words.
    EXPECT_EQ(tables.nicknames().judgeSpecifiedStringWhetherShieldInfoFlag("Moderator1"),
              GamePlayerNickNameErrorType::SensitiveWord);
}

TEST_F(ContentCheck, AchievementsAndTasksCanBeCountedAndPaid) {
    for (const auto& [id, achievement] : tables.achievements().all()) {
        SCOPED_TRACE(achievement.getBigAchieveInfoName());
        EXPECT_NE(achievement.getCounter(), ProgressCounter::None);
        EXPECT_EQ(achievement.getStepIDs().count(), 3);
        // Starts at 0, so the first goal must be positive and each later one higher than the last:
        // 5, 10, 20 passes, while 5, 5, 20 fails.
        int goal = 0;
        for (const SmallAchievement* step : achievement.getSmallAchiList()) {
            // Stops the test before the pointer is used.
            ASSERT_NE(step, nullptr);
            EXPECT_GT(step->getAch_Max_process(), goal);
            goal = step->getAch_Max_process();
            expectRealRewards(step->getRewardList());
        }
    }
    // The claim screen advances these steps by their ids.
    for (const auto& [step, counter] :
         {std::pair{7, ProgressCounter::PlayerLevel}, {13, ProgressCounter::GoldEarned}}) {
        const AchievementTable& table = tables.achievements();
        // Goes from the step's id to its achievement and then checks that the three ids follow on
        // from it: 7, 8, 9 and 13, 14, 15. Renumbering these steps in the data breaks this.
        const AchievementInfo* achievement = table.getSingleAchievementInfo(
            table.getSpecifiedAchievementIDbySubAchievementID(static_cast<std::uint16_t>(step)));
        ASSERT_NE(achievement, nullptr);
        EXPECT_EQ(achievement->getCounter(), counter);
        EXPECT_THAT(achievement->getStepIDs(), testing::ElementsAre(step, step + 1, step + 2));
    }
    for (const GameMissionInfo& mission : tables.missions().all()) {
        SCOPED_TRACE(mission.getMissionName());
        EXPECT_NE(mission.getCounter(), ProgressCounter::None);
        EXPECT_THAT(mission.getMissionMaxProgress(),
                    testing::AllOf(testing::Gt(0), testing::Le(255)))
            << "progress travels in one byte";
        expectRealRewards(mission.getSignleMissionRewardinfoList());
    }
}

TEST_F(ContentCheck, GoodsAndStandingsFollowTheIdRules) {
    for (const auto& [id, item] : tables.shop().all()) {
        EXPECT_TRUE(id >= 10001 && id <= 49999) << id;
        // The upper end is the largest value that 16 unsigned bits hold.
        EXPECT_TRUE(item.getShopPurchaseShowPrice() > 0 && item.getShopPurchaseShowPrice() <= 65535)
            << id;
        const bool isExchange = item.getShopPurchaseItemType() == ShopItemType::kGoldExchange;
        // The name is a pattern with exactly one placeholder: a text for a gold exchange, an
        // unsigned number for all other goods.
        EXPECT_EQ(formatPlaceholders(item.getShopPurchaseItemName()), isExchange ? "s" : "u") << id;
    }
    EXPECT_EQ(tables.shop().goldExchanges().size(), 5u);
    for (const auto& [id, medal] : tables.medals().all()) {
        EXPECT_LT(medal.getMedalID(), 128u);
    }

    const StandingTable& standing = tables.standing();
    EXPECT_THAT(standing.getVIPUnlockHeroIDArrayList(), testing::ElementsAre(35, 36));
    for (const auto& [number, level] : standing.getGameLordshipLevelRewardDetailInfo()) {
        // The first level has none below it. Every other one needs a higher value than its
        // predecessor, and a gap in the numbering ends the test, as the level below is then not
        // found.
        if (number > 1) {
            const auto* below =
                standing.getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(number - 1);
            ASSERT_NE(below, nullptr);
            EXPECT_GT(level.getLordshipValue(), below->getLordshipValue());
        }
    }
    for (const char* file :
         {"StandardRankdetailInfo.plist", "Asynchronous3v3RankRewardDetailInfo.plist"}) {
        for (const DataRow& band : tables.source().rows(file)) {
            const auto medal = band.integer<std::uint8_t>("RawardMedalID");
            // 0 stands for no medal; any other id must be in the medal table.
            EXPECT_TRUE(medal == 0 || tables.medals().getSingleGameMedalInfo(medal) != nullptr)
                << file;
        }
    }
    // These two backgrounds are asked for by ids fixed in the code, so the data must keep them.
    EXPECT_NE(tables.scenery().getBackgroundInfoAsID(SceneryTable::kPracticeBackground), nullptr);
    EXPECT_NE(tables.scenery().getBackgroundInfoAsID(SceneryTable::kTowerBackground), nullptr);
}

} // namespace
} // namespace grumbleton
