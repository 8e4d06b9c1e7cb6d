/*
 * Checks how game data travels from plist files through the loading groups into tables, and from
 * there to lookups, stored settings and operation reports. The fixture tests fill the files in
 * memory, load a group and then query, so the order of filling and loading matters. The others
 * build their own store, folder or reader to try damaged input, destruction and version changes.
 * Settings and the resource version pass through the store, which is where several tests look for
 * the outcome.
 */
#include "data/GameTables.h"

#include "base/Files.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "data/FakeDataFiles.h"
#include "data/GameStringTable.h"
#include "data/LayoutTable.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "data/SceneryTable.h"
#include "data/Settings.h"
#include "data/ShopTable.h"
#include "data/TextTables.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

// The test framework builds a new object for each test, so files, counts and store start out
// empty.
class DataManager : public testing::Test, public FakeDataFiles {};

TEST_F(DataManager, ReadsEachFileAsOftenAsItsGroupSays) {
    data.loadLoginData();
    // Indexing the map adds a zero for a file that was not read, so the check needs no lookup
    // first.
    EXPECT_EQ(timesRead["GameMedalInfo.plist"], 0);
    data.loadStartupData();
    EXPECT_EQ(timesRead["GameString.plist"], 1);
    EXPECT_EQ(timesRead["YouTobeVideoInfo.plist"], 2);
    EXPECT_EQ(timesRead["message.plist"], 0);

    // A repeated load leaves the count at one, because the file is still marked as read. After
    // reload() clears the marks it rises to two, while the settings and vocabulary files end with
    // one read in total.
    data.loadStartupData();
    EXPECT_EQ(timesRead["GameNodeInfo0.plist"], 1);

    reload();
    EXPECT_EQ(timesRead["GameString.plist"], 2);
    EXPECT_EQ(timesRead["GameNodeInfo0.plist"], 2);
    EXPECT_EQ(timesRead["SettingInfo.plist"], 1);
    EXPECT_EQ(timesRead["GameSensitiveVocabulary.plist"], 1);
    EXPECT_THROW(data.read("Unknown.plist"), std::invalid_argument);
}

TEST(DamagedDataFiles, GiveEmptyTables) {
    // The fields have the wrong shapes: a list where an id is expected, and text where a list is
    // expected.
    const Plist oddRow = dictionaryOf(
        {{"id", listOf({"1"})}, {"ErrorMessageContentList", "text"}, {"SubAchievementID", "3"}});
    // The shapes go wrong at different depths: no value, a bare text, empty containers, and
    // containers whose entries are themselves unusable.
    const Plist roots[] = {Plist(),
                           "text",
                           listOf({}),
                           dictionaryOf({}),
                           listOf({"text", listOf({}), oddRow}),
                           dictionaryOf({{"ShopPurchaseItem", oddRow}, {"1", "text"}})};
    for (const Plist& root : roots) {
        SettingsStore store;
        // The reader ignores the name, so every file has the same root and tables meet layouts
        // meant for others.
        GameTables tables([&root](const std::string&) { return root; }, &store);
        // The second pass reads into tables that have already been through a load, which must
        // leave them just as empty.
        for (int pass = 0; pass < 2; ++pass) {
            tables.setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
            tables.loadAllData();
            EXPECT_TRUE(tables.shop().all().empty());
            EXPECT_TRUE(tables.texts().getGameQuickChatLog().empty());
            EXPECT_TRUE(tables.texts()
                            .getSpecifiedErrorMessageIDRelevanceErrorMessageContent(0)
                            .ErrorMessageContentList.empty());
            // Sound and effects stay on when no usable value is found.
            EXPECT_TRUE(tables.settings().SoundStatus);
            EXPECT_TRUE(tables.settings().SoundEffectStatus);
        }
    }
}

// A downloaded file damaged on disk must not empty its table while the packaged copy reads.
TEST(DamagedDataFiles, AreReadFromTheNextFolderThatHoldsAWholeCopy) {
    const auto text = [](const char* words) {
        return fmt::format(
            "<plist><dict><key>UiString_Test</key><string>{}</string></dict></plist>", words);
    };
    // Forty characters end just after "<st" of the opening string tag, so the key is whole but its
    // value is missing.
    const std::string cut = text("Downloaded").substr(0, 40);
    // The third member is the text the lookup must return; it is empty when neither folder holds a
    // whole copy.
    const struct {
        std::string downloaded;
        std::string packaged;
        const char* read;
    } cases[] = {{text("Downloaded"), text("Packed"), "Downloaded"},
                 {cut, text("Packed"), "Packed"},
                 {"\x89PNG\r\n\x1a\n garbage", text("Packed"), "Packed"},
                 {"", text("Packed"), "Packed"},
                 {cut, cut, ""}};
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "downloaded");
    std::filesystem::create_directory(folder.path() / "packaged");
    SearchPaths paths(folder.path());
    // The order is the precedence: the packaged copy is used when the downloaded one cannot be
    // read.
    paths.setSearchPaths({"downloaded", "packaged"});
    SettingsStore store;
    // One object serves all the cases, so the last one also shows that "Packed" from the case
    // before does not linger after a failed read.
    GameTables tables([&paths](const std::string& name) { return paths.readPlist(name); }, &store);
    for (const auto& [downloaded, packaged, read] : cases) {
        ASSERT_TRUE(writeFile(folder.path() / "downloaded" / "GameString.plist", downloaded));
        ASSERT_TRUE(writeFile(folder.path() / "packaged" / "GameString.plist", packaged));
        tables.setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
        tables.read("GameString.plist");
        EXPECT_EQ(tables.strings().getGameStringForKey("UiString_Test"), read) << downloaded;
    }
}

TEST(Settings, ArePackedIntoOneStoredText) {
    // The number is the language plus 8 for sound and 16 for effects, followed by a colon. Sound
    // on, effects off and language 2 give 8 + 2 = 10; both on with language 7 give 8 + 16 + 7 =
    // 31.
    const std::pair<SettingInfo, std::string> cases[] = {{{true, false, 2}, "10:"},
                                                         {{true, true, 7}, "31:"},
                                                         {{false, false, 0}, "0:"},
                                                         {{false, true, 5}, "21:"}};
    for (const auto& [settings, text] : cases) {
        SettingsStore store;
        settings.writeSettingLayerStatusByXml(store);
        EXPECT_EQ(store.getStringForKey(SettingInfo::kStoreKey), text);

        SettingInfo restored;
        restored.readSettingLayerStatusByXml(store);
        EXPECT_EQ(restored.SoundStatus, settings.SoundStatus) << text;
        EXPECT_EQ(restored.SoundEffectStatus, settings.SoundEffectStatus) << text;
        EXPECT_EQ(restored.CurrentLanguageType, settings.CurrentLanguageType) << text;
    }
}

TEST_F(DataManager, StoredSettingsOverrideTheFileAndAreNotOverwrittenBeforeTheyAreRead) {
    files["SettingInfo.plist"] = dictionaryOf({{"SoundStatus", "1"}, {"CurrentLanguageType", "4"}});
    // 21 is 16 + 5: effects on, sound off, language 5. Both sound and language differ from the
    // file, so the checks below tell which source won.
    store.setStringForKey(SettingInfo::kStoreKey, "21:");
    // Writing before the settings have been loaded must leave the stored text alone, or the values
    // not yet loaded would replace the player's choices.
    data.writeSettingLayerStatusByXml();
    data.loadLaunchData();
    EXPECT_FALSE(data.settings().SoundStatus);
    EXPECT_EQ(data.settings().CurrentLanguageType, LanguageCode::kSpanish);
}

TEST(DataManagerAtExit, SavesOnlyAfterTheMainMenuWasShown) {
    for (const bool shown : {false, true}) {
        SettingsStore store;
        {
            // The inner scope destroys the manager before the store is checked, since saving
            // happens on destruction. The store is declared outside it to be still there.
            GameConfigDataManage data([](const std::string&) { return Plist(); }, store);
            data.loadLaunchData();
            data.setMainMenuLayerInitializeSignFlag(shown);
        }
        EXPECT_EQ(store.contains("PlayerQuitGameTime"), shown);
        EXPECT_EQ(store.contains(SettingInfo::kStoreKey), shown);
    }
}

TEST(ResourceVersion, OnlyANewerClientDeletesTheDownloads) {
    struct Case {
        const char* stored;
        const char* client;
        const char* recorded;
        bool deleted;
    };
    for (const Case& each :
         {Case{"", "1.2.3", "1.2.3", false}, Case{"1.2.3", "1.2.4", "1.2.4", true},
          Case{"1.3.0", "1.2.9", "1.3.0", false}, Case{"1.10.0", "1.9.9", "1.10.0", false},
          Case{"1.2.3.4", "1.2.3", "1.2.3.4", false}}) {
        const TemporaryFolder folder;
        const std::filesystem::path downloads = folder.path() / "downloads";
        std::filesystem::create_directories(downloads / "android");
        // The link leads back to the parent folder. Deletion must remove the link itself, because
        // following it would take the outside file too.
        std::filesystem::create_directory_symlink(folder.path(), downloads / "link");
        ASSERT_TRUE(writeFile(folder.path() / "outside", "kept"));
        SettingsStore store;
        store.setStringForKey(NetworkConfigTable::kResourceVersionKey, each.stored);

        discardOutdatedResources(each.client, store, downloads);

        EXPECT_EQ(store.getStringForKey(NetworkConfigTable::kResourceVersionKey), each.recorded);
        // The result is -1 for a missing path, 0 for a directory and 1 for a plain file, so it
        // cannot be used as a truth value.
        EXPECT_EQ(is_dir(downloads), each.deleted ? -1 : 0) << each.stored;
        EXPECT_EQ(is_dir(folder.path() / "outside"), 1);
    }
    // Runs of digits come back as text, so the leading zero of "04" survives and the dash is not
    // taken for a sign.
    EXPECT_THAT(getAllIntegerArrayByRegex("a2-04-b7"), ElementsAre("2", "04", "7"));
}

TEST_F(DataManager, NetworkConfigurationKeepsAbsentKeysAndTheHostsOverride) {
    files["NetworkConfigInfo.plist"] =
        dictionaryOf({{"ServerIPAddress", "10.0.0.1"}, {"ServerPortNumber", "80"}});
    data.loadLoginData();
    EXPECT_EQ(data.getNetworkConfigInfo().ServerPortNumber, 80);
    // No client version file has been supplied yet, so no resource version is recorded.
    EXPECT_FALSE(store.contains(NetworkConfigTable::kResourceVersionKey));

    // The override is applied after the file's values, so port 9 replaces 80 on the next load.
    data.network().setOverride([](NetworkConfigInfo& info) { info.ServerPortNumber = 9; });
    // With the key gone from the file, the address from the first load has to survive the reload.
    files["NetworkConfigInfo.plist"].erase("ServerIPAddress");
    files["ClientVersionInfo.plist"] = dictionaryOf({{"GrumbletonGameVersionInfo", "1.4.2.77"}});
    reload();
    EXPECT_EQ(data.getNetworkConfigInfo().ServerIPAddress, "10.0.0.1");
    EXPECT_EQ(data.getNetworkConfigInfo().ServerPortNumber, 9);
    // The store keeps the full version, while the player info holds just its first three parts.
    EXPECT_EQ(store.getStringForKey(NetworkConfigTable::kResourceVersionKey), "1.4.2.77");
    EXPECT_EQ(data.getPlayerInfo()->getGameVersionInfo(), "1.4.2");
}

TEST_F(DataManager, ReportsOperationsOnlyWhenAskedTo) {
    std::vector<std::string> sent;
    data.setOperationReportSender(
        [&sent](PlayerOperation, const std::string& json) { sent.push_back(json); });
    // The configuration has not switched reporting on yet, so this call must send nothing.
    data.handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::AcademyOpened);

    files["NetworkConfigInfo.plist"] =
        dictionaryOf({{"WhetherhandleSynchronizePlayerOperatingInfoFlag", "1"}});
    data.loadLoginData();
    // The last argument is the difficulty. This report leaves out the 3 passed here, while the
    // next one includes a difficulty of 0, so being zero is not what drops a field.
    data.handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::ManualOpened, 2, 0, 0, 0,
                                                          3);
    data.handleSynchronizeCurrentPlayerOperatingInfoEvent(PlayerOperation::StoryResultSynchronized,
                                                          1, 7, 2, 3, 0);

    // Keys come in alphabetical order and each report ends with a newline; the comparison is on
    // exact text, so both matter.
    EXPECT_THAT(sent, ElementsAre(R"({"PlayerOperatingResult":2,"PlayerOperationTypeEnum":17})"
                                  "\n",
                                  R"({"DifficultyLevel":0,"HeroID":7,"PlayerOperatingResult":1,)"
                                  R"("PlayerOperationTypeEnum":12,"StageID":2,"TaskID":3})"
                                  "\n"));
}

TEST_F(DataManager, LaterAndSelectedLayoutTablesOverrideEarlierOnes) {
    const auto row = [](const char* id, const char* image) {
        return dictionaryOf({{"NodeId", id}, {"ImageName", image}, {"LabelValue", "plain"}});
    };
    // A row's label is a key into this table: "plain" becomes "Label" when the row is looked up
    // below.
    files["GameString.plist"] = dictionaryOf({{"plain", "Label"}});
    // Row "b" appears twice in one table, and the first is the one kept. Between tables it is the
    // reverse: "a" from table 1 hides "a" from table 0.
    files["GameNodeInfo0.plist"] = listOf({row("a", "0"), row("b", "0"), row("b", "later")});
    files["GameNodeInfo1.plist"] = listOf({row("a", "1")});
    files["GameNodeInfo2.plist"] = listOf({row("a", "2")});
    data.loadStartupData();
    LayoutTable& layouts = data.layouts();

    // Startup has not read the festival table, so selecting it still gives the row from table 1
    // until the explicit read below.
    layouts.setGameNodeInfoIndex(LayoutTable::kFestivalTable);
    EXPECT_EQ(layouts.getGameNodeInfoById("a").ImageName, "1");
    data.readGameNodeInfoByPlist(LayoutTable::kFestivalTable);
    EXPECT_EQ(layouts.getGameNodeInfoById("a").ImageName, "2");
    EXPECT_EQ(layouts.getGameNodeInfoById("b").ImageName, "0");
    // Deselecting the festival table brings back image "1", not "0", because table 1 still
    // overrides table 0.
    layouts.setGameNodeInfoIndex(0);
    EXPECT_EQ(layouts.getGameNodeInfoById("a").ImageName, "1");
    EXPECT_EQ(layouts.getGameNodeInfoById("a").LabelValue, "Label");

    // Empties the record of misses, so that the check below sees just the one caused by "c". An
    // unknown id gives an empty row instead of an error.
    takeResourceMisses();
    EXPECT_EQ(layouts.getGameNodeInfoById("c").NodeId, "");
    EXPECT_THAT(takeResourceMisses(), ElementsAre("layout row c"));
}

TEST(LayoutRow, PlacesANodeAndLeavesAScaleOfZeroAlone) {
    struct Spot {
        float x;
        float y;
    };
    // Has just the three setters that placing needs, which is enough for setNodeAttribute to
    // accept it as a node. It starts at scale 3 so that an untouched axis can be recognised.
    struct Marker {
        void setScaleX(float value) { scale.x = value; }
        void setScaleY(float value) { scale.y = value; }
        void setPosition(Spot value) { position = value; }
        Spot scale{3, 3};
        Spot position{};
    } marker;
    GameNodeInfo row;
    row.NodePositionX = 5;
    row.NodePositionY = -5;
    row.NodeScaleY = 1.5f;

    // The row's position is an offset from the given spot: 100 + 5 and 50 - 5. The X scale was not
    // set in the row, so the marker keeps its 3.
    setNodeAttribute(Spot{100, 50}, row, &marker);

    EXPECT_THAT(marker.scale, testing::FieldsAre(3, 1.5f));
    EXPECT_THAT(marker.position, testing::FieldsAre(105, 45));
}

TEST_F(DataManager, FindsLoadingHeroesIntroductionsAndVideos) {
    const auto hero = [](const char* key, const char* id) {
        return dictionaryOf(
            {{"RPGStageTaskInfo", key}, {"GameHeroID", id}, {"GameHeroSkinID", "1"}});
    };
    const auto page = [](const char* trigger, const char* text) {
        return dictionaryOf(
            {{"Stage", "1"}, {"Task", "2"}, {"TriggerTime", trigger}, {"ContentText", text}});
    };
    const auto video = [](const char* type, const char* caption) {
        return dictionaryOf(
            {{"YouTobeVideoTypeEnumValue", type}, {"YouTobeVideoTextInfo", caption}});
    };
    // Two rows share the key 2-3-1 and the first wins, giving hero 4. Festival stories look under
    // the prefixed key instead.
    files["GameLoadingHeroIDInfo.plist"] =
        listOf({hero("2-3-1", "4"), hero("2-3-1", "5"), hero("festivalTask-2-3-1", "6")});
    files["GameIntroductionInfoInfo.plist"] = listOf({page("1", "before"), page("2", "after")});
    files["YouTobeVideoInfo.plist"] = listOf({video("2", "rules"), video("1", "story")});
    data.loadAllData();
    // Loading twice must not add rows twice; the single-element lists expected below would show
    // it.
    data.loadAllData();
    const SceneryTable& scenery = data.scenery();

    // The skin sits in the upper 16 bits and the hero in the lower: skin 1 and hero 4 make
    // 0x10004. No row above covers stage 0, task 1, yet it yields 101 * 65536 + 1 = 6619137,
    // whereas the missing 2-3-2 yields 0.
    EXPECT_EQ(scenery.getRPGGameLoadingDisplayHeroID(GameType::Story, 0, 1, 0), 6619137u);
    EXPECT_EQ(scenery.getRPGGameLoadingDisplayHeroID(GameType::Story, 2, 3, 1), 0x10004u);
    EXPECT_EQ(scenery.getRPGGameLoadingDisplayHeroID(GameType::FestivalStory, 2, 3, 1), 0x10006u);
    EXPECT_EQ(scenery.getRPGGameLoadingDisplayHeroID(GameType::Story, 2, 3, 2), 0u);
    EXPECT_THAT(scenery.getGameIntroductionInfoBySpecifiedStageTaskAndTriggerTime(1, 2, 2),
                ElementsAre(testing::Field(&GameIntroductionInfo::ContentText, "after")));
    // Type 2 goes to the list for the rules layer, and type 1 is the single video for the demo
    // task.
    EXPECT_THAT(scenery.getGameRuleLayerYouTobeVideoConfigInfoArrayList(),
                ElementsAre(testing::Field(&YouTobeVideoConfigInfo::caption, "rules")));
    EXPECT_EQ(scenery.getGameRPGDemoTaskExplainInfoYouTobeVideoConfigInfo().caption, "story");
}

} // namespace
} // namespace grumbleton
