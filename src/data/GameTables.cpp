/*
 * Owns the game's data tables and fills them from plist files, each file tied to the table method
 * that reads it. The loads for launch, login and start-up walk lists of file names and pass each
 * to `read`, which finds the matching `Reader` and uses the marks in `filesRead_` to decide
 * whether the file has to be read again. The loads share those marks, so a file read by an early
 * load is normally skipped by a later one. `setCurrentAllMarkLocalPlistFileReadFlagStatus` changes
 * the marks of the `AfterReset` files, which makes the next load read them afresh or pass over
 * them.
 */
#include "data/GameTables.h"

#include <stdexcept>

#include "base/SearchPaths.h"
#include "data/AcademyTable.h"
#include "data/AchievementTable.h"
#include "data/CardTable.h"
#include "data/DataSource.h"
#include "data/DojoTable.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameStringTable.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/LayoutTable.h"
#include "data/Lookup.h"
#include "data/MedalTable.h"
#include "data/MissionTable.h"
#include "data/ModeTable.h"
#include "data/NetworkConfig.h"
#include "data/Nickname.h"
#include "data/PortraitTable.h"
#include "data/SceneryTable.h"
#include "data/Settings.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "data/StoryTable.h"
#include "data/TextTables.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

/// When a file is read.
enum class Group {
    AfterReset, ///< Once, and again after each reset of the read flags.
    // The reset passes over this group, so the mark from the first read stays for the life of the
    // `GameTables` object.
    Once,
    // The mark is still set for these files, but `read` does not let it stop them.
    EveryTime,
};

// Ties one file to its reading rule and to the call that reads it. The `READER` macro builds
// these, and a file needs one in either list before `read` accepts its name.
struct Reader {
    // Serves as the key in `read` and as the mark in `filesRead_`, so it must be unique across
    // both lists: the search gives one reader for a name, and two entries would share one mark. It
    // views a string literal, which lives as long as the program.
    std::string_view fileName;
    Group group;
    // A plain function pointer is enough because the lambdas from `READER` capture nothing and get
    // the tables and the source as arguments. That also lets the lists be `constexpr`.
    void (*read)(GameTables& tables, const DataSource& source);
};

// clang-format off
#define READER(fileName, group, call) \
    Reader{fileName, Group::group, [](GameTables& tables, const DataSource& source) { tables.call; }}
// clang-format on

/// The start-up load, in order. The game strings come first because every other file may refer to
/// them; a reader that is handed another table comes after that table's own.
constexpr Reader kStartupReaders[] = {
    READER("GameString.plist", AfterReset, strings().readGameStringPlist(source)),
    READER("NetworkConfigInfo.plist", AfterReset, network().readNetworkConfigInfoByPlist(source)),
    READER("GameNodeInfo0.plist", EveryTime, layouts().readGameNodeInfoByPlist(source, 0)),
    READER("GameNodeInfo1.plist", EveryTime, layouts().readGameNodeInfoByPlist(source, 1)),
    READER("GameMedalInfo.plist", AfterReset, medals().readMedalInfoByPlist(source)),
    READER("PlayerPortrait.plist", AfterReset, portraits().readProtraitInfoPlist(source)),
    READER("ModeSelectDetailInfo.plist", AfterReset, modes().readLevelUnclokInfoByPlist(source)),
    READER("SettingInfo.plist", Once, settings().readSettingInfoByPlist(source)),
    READER("GameReadyRuleInfo.plist", AfterReset, texts().readGameRageRuleInfoByPlist(source)),
    READER("HeroCardSkinInfo.plist", AfterReset, heroes().readHeroSkinInfoByPlist(source)),
    READER("HeroCardSkillInfo.plist", AfterReset, heroes().readHeroSkillInfoByPlist(source)),
    READER("RPGUnlockRewardInfo.plist", AfterReset, story().readRPGUnlockRewardInfoByPlist(source)),
    READER("GameBtnExplainLabelInfo.plist", AfterReset,
           texts().readGameRaidersLabelInfoByPlist(source)),
    READER("GameGuideMissionLabelInfo.plist", AfterReset,
           texts().readGameGuideMissionLabelInfoByPlist(source)),
    READER("GameMissionInfo.plist", AfterReset, missions().readGameMissionInfoByPlist(source)),
    READER("HeroCardInfo.plist", AfterReset, heroes().readHeroCardInfoByPlist(source)),
    READER("GeneralCardInfo.plist", AfterReset, cards().readGeneralCardInfoByPlist(source)),
    READER("AITrainAward.plist", AfterReset, dojo().readAITrainAwardInfoByPlist(source)),
    READER("GameLoadingTipInfo.plist", AfterReset, texts().readGameLoadingTipInfoByPlist(source)),
    READER("GameManualLanguageTextInfo.plist", AfterReset,
           language().readGameManualLanguageTextInfoByPlist(source)),
    READER("SpecialCardInfo.plist", AfterReset, cards().readSpecialCardInfoByPlist(source)),
    READER("GameGoalRuleInfo.plist", AfterReset, texts().readGameGeneralRuleInfoByPlist(source)),
    READER("SubAchievementInfo.plist", AfterReset,
           achievements().readSubAchievementInfoByPlist(source)),
    READER("LargeAchievementInfo.plist", AfterReset,
           achievements().readLargeAchievementInfoByPlist(source)),
    READER("ShopPurchaseItemInfo.plist", AfterReset,
           shop().readShopPurchaseItemInfoByPlist(source)),
    READER("GamePlayRuleInfo.plist", AfterReset, texts().readGameManualGlossaryInfoByPlist(source)),
    READER("GameErrorMessageInfo.plist", AfterReset,
           texts().readGameErrorMessageContentByPlist(source)),
    READER("GameBackgroundImageInfo.plist", Once,
           scenery().readGameBackgroundInfoFromPlist(source)),
    READER("GamePVCPracticeDojoModeRewardInfo.plist", Once,
           dojo().readGamePVCPracticeDojoModeRewardInfoByPlist(source)),
    READER("RageSkillInfo.plist", AfterReset, cards().readGameRageSkillInfoByPlist(source)),
    READER("rpgmap.plist", AfterReset, story().RPGStageInfoVectorInit(source)),
    READER("PVCBufferList.plist", AfterReset, cards().readPVCBuffInfoByPlist(source)),
    READER("GameHeroGrooveUnlockInfo.plist", Once,
           heroLevels().readGameHeroGrooveUnlockInfoByPlist(source)),
    READER("GameLordshipLevelRewardDetailInfo.plist", AfterReset,
           standing().readGameLordshipLevelRewardDetailInfoByPlist(source)),
    READER("StandardRankdetailInfo.plist", Once,
           standing().readStandardRankingSeasonRewardInfoByPlist(source, tables.medals())),
    READER("Asynchronous3v3RankRewardDetailInfo.plist", Once,
           standing().readAsynchronous3v3RankModeSeasonRewardInfoByPlist(source, tables.medals())),
    READER("GameGuideLayerInfo.plist", AfterReset,
           scenery().readGameGameGuideLayerInfoByPlist(source)),
    READER("GameHeroLevelUnlockInfo.plist", Once,
           heroLevels().readGameHeroLevelUnlockInfoByPlist(source)),
    READER("QuickChatLog.plist", AfterReset, texts().readGameQuickChatLogByPlist(source)),
    READER("PagodaBossInfo.plist", EveryTime, tower().initCurrentGamePagodaDetailDataInfo(source)),
    READER("PVCPagodaModeRewardInfo.plist", Once, tower().readGameVarezoDetailInfoByPlist(source)),
    READER("AcademyLevelGotExpDataInfo.plist", Once,
           academy().readGameAcademyLevelGotExpDataInfoByPlist(source)),
    READER("GameAsynchronous3V3ShildInfo.plist", Once,
           modes().readGameAsynchronous3V3ShildInfoByPlist(source)),
    READER("GamePlayerVIPLevelInfo.plist", Once,
           standing().readGamePlayerVIPLevelPrivilegeDescriptionInfoByPlist(source)),
    READER("GamePVPModeRewardInfo.plist", AfterReset,
           standing().readGamePVPModeRewardInfoByPlist(source)),
    READER("GameSensitiveVocabulary.plist", Once,
           nicknames().initGameSensitiveVocabularyInfoArrayList(source)),
    READER("FirstChargeDetailInfo.plist", AfterReset,
           shop().readGameFirstChargeLocalDetailInfoByPlist(source)),
    READER("AccelerationPropsConfigInfo.plist", Once,
           academy().readAccelerationPropsBaseConfigInfoByPlist(source)),
    READER("GameActivityDescribInfo.plist", AfterReset,
           shop().readActivityDescribeInfoByPlist(source)),
    READER("YouTobeVideoInfo.plist", EveryTime,
           scenery().readGameYouTobeVideoConfigInfoByPlist(source)),
    READER("LocalNotificationConfigInfo.plist", EveryTime,
           scenery().readGameIOSLocalNotificationConfigInfoByPlist(source)),
    READER("GameIntroductionInfoInfo.plist", EveryTime,
           scenery().readGameIntroductionInfoByPlist(source)),
};

/// The files that are read by whoever needs them.
constexpr Reader kOtherReaders[] = {
    READER("GameLoadingHeroIDInfo.plist", Once, scenery().readGameLoadingHeroIDInfoByPlist(source)),
    READER("GameImageResourceName.plist", Once,
           scenery().readGameLoadImageResourceNameDictionaryPlist(source)),
    READER("message.plist", AfterReset, texts().readMessageInfoByPlist(source)),
};

#undef READER

// `GameLoadingHeroIDInfo.plist` is not in the start-up list, so of the loads here only this one
// and `loadAllData` read it.
constexpr std::string_view kLaunchFiles[] = {"SettingInfo.plist", "GameLoadingHeroIDInfo.plist"};

// All of these are in the start-up list too. A start-up load that follows login skips those
// already marked, but reads `YouTobeVideoInfo.plist` and `LocalNotificationConfigInfo.plist`
// again, as they are in the `EveryTime` group.
constexpr std::string_view kLoginFiles[] = {
    "NetworkConfigInfo.plist",
    "GameString.plist",
    "SettingInfo.plist",
    "YouTobeVideoInfo.plist",
    "GameErrorMessageInfo.plist",
    "GameManualLanguageTextInfo.plist",
    "LocalNotificationConfigInfo.plist",
};

// Joins both lists, start-up files first, so that `loadAllData` keeps the order that the start-up
// load depends on.
const std::vector<Reader>& allReaders() {
    // Built once, on the first call, and const from then on, so the pointer that `read` gets into
    // it stays valid.
    static const std::vector<Reader> readers = [] {
        std::vector<Reader> all(std::begin(kStartupReaders), std::end(kStartupReaders));
        all.insert(all.end(), std::begin(kOtherReaders), std::end(kOtherReaders));
        return all;
    }();
    return readers;
}

} // namespace

GameTables::Loader GameTables::searchPathLoader() {
    // Asks for the shared search paths at each read instead of capturing them, so a change to
    // those paths applies to files read afterwards.
    return [](const std::string& fileName) { return SearchPaths::shared().readPlist(fileName); };
}

GameTables::Loader GameTables::packagedLoader(const std::filesystem::path& resourceRoot) {
    SearchPaths paths(resourceRoot);
    paths.setSearchPaths({"android/en/plistFile", "android/common/plistFile"});
    // Captures its own copy of `paths`, because the local one is gone once this function returns.
    // Later changes to the shared search paths do not affect this loader.
    return [paths](const std::string& fileName) { return paths.readPlist(fileName); };
}

// Members are initialized in the order in which the class declares them, not the order written
// here. Tables that are handed others must therefore be declared after them: `cards_` after
// `language_`, `heroLevels_` after `heroes_`, `cards_` and `modes_`, `tower_` after `heroes_`, and
// `story_` after `heroes_`, `cards_`, `modes_` and `layouts_`. Otherwise an empty pointer would be
// dereferenced.
GameTables::GameTables(Loader loader, SettingsStore* store)
    : strings_(std::make_unique<GameStringTable>()),
      language_(std::make_unique<GameManualLanguageTextInfo>()),
      texts_(std::make_unique<TextTables>()),
      settings_(std::make_unique<SettingInfo>()),
      network_(std::make_unique<NetworkConfigTable>()),
      layouts_(std::make_unique<LayoutTable>()),
      scenery_(std::make_unique<SceneryTable>()),
      nicknames_(std::make_unique<NicknameFilter>()),
      achievements_(std::make_unique<AchievementTable>()),
      missions_(std::make_unique<MissionTable>()),
      medals_(std::make_unique<MedalTable>()),
      portraits_(std::make_unique<PortraitTable>()),
      standing_(std::make_unique<StandingTable>()),
      shop_(std::make_unique<ShopTable>()),
      heroes_(std::make_unique<HeroTable>()),
      cards_(std::make_unique<CardTable>(*language_, store)),
      modes_(std::make_unique<ModeTable>()),
      heroLevels_(std::make_unique<HeroLevelTable>(*heroes_, *cards_, *modes_)),
      academy_(std::make_unique<AcademyTable>()),
      tower_(std::make_unique<TowerTable>(*heroes_)),
      dojo_(std::make_unique<DojoTable>()),
      story_(std::make_unique<StoryTable>(*heroes_, *cards_, *modes_, *layouts_)),
      loader_(std::move(loader)),
      store_(store) {}

// Defined here, where the headers of the table classes are included, because `unique_ptr` needs
// the complete type to delete its object.
GameTables::~GameTables() = default;

void GameTables::loadLaunchData() {
    for (const std::string_view fileName : kLaunchFiles) {
        read(fileName);
    }
}

void GameTables::loadLoginData() {
    for (const std::string_view fileName : kLoginFiles) {
        read(fileName);
    }
}

void GameTables::loadStartupData() {
    // Goes in list order, which matters: the game strings come before the files that refer to
    // them, and the medals before the two ranking files whose readers are handed
    // `tables.medals()`.
    for (const Reader& reader : kStartupReaders) {
        read(reader.fileName);
    }
}

void GameTables::loadAllData() {
    for (const Reader& reader : allReaders()) {
        read(reader.fileName);
    }
}

// Every load by file name ends here. For example, `SettingInfo.plist` is read at launch, and at
// login its mark is found and it is skipped.
void GameTables::read(std::string_view fileName) {
    const Reader* reader = findRecordIf(
        allReaders(), [fileName](const Reader& each) { return each.fileName == fileName; });
    // Catches a name in the launch or login list that has no `Reader`, such as a misspelt one,
    // instead of quietly leaving its table empty.
    if (reader == nullptr) {
        throw std::invalid_argument("no reader for " + std::string(fileName));
    }
    // `insert` sets the mark and reports whether it was new, so one call both tests and records
    // the read.
    const bool isFirstRead = filesRead_.insert(reader->fileName).second;
    if (isFirstRead || reader->group == Group::EveryTime) {
        reader->read(*this, source());
    }
}

void GameTables::readGameNodeInfoByPlist(std::uint8_t index) {
    // Goes straight to the layout table, past `filesRead_`, so it reads the file on every call and
    // leaves no mark. The two node files in the start-up list are `EveryTime`, so their marks
    // would not matter either.
    layouts().readGameNodeInfoByPlist(source(), index);
}

// With false, forgets that the `AfterReset` files were read, so the next load reads them again.
// With true, marks them as read, even those that never were, so later loads skip them. Nothing is
// read here.
void GameTables::setCurrentAllMarkLocalPlistFileReadFlagStatus(bool isRead) {
    for (const Reader& reader : allReaders()) {
        // `Once` files must keep their marks, or they would be read a second time. For `EveryTime`
        // files a mark makes no difference.
        if (reader.group != Group::AfterReset) {
            continue;
        }
        if (isRead) {
            filesRead_.insert(reader.fileName);
        } else {
            filesRead_.erase(reader.fileName);
        }
    }
    // Both are cleared whichever value `isRead` has. The layouts then stay empty until a start-up
    // load, which reads both node files regardless of marks, or `readGameNodeInfoByPlist` fills
    // them again.
    layouts().clear();
    shop().clearOffers();
}

std::vector<std::string> GameTables::fileNames() {
    std::vector<std::string> names;
    // Gives the names in load order, start-up files first, whether or not they have been read.
    for (const Reader& reader : allReaders()) {
        names.emplace_back(reader.fileName);
    }
    return names;
}

DataSource GameTables::source() const {
    // Made anew for each read. It carries the game string table so that values in other files can
    // be resolved against it, which works only for texts loaded by then.
    return {loader_, strings(), store_};
}

} // namespace grumbleton
