#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"

namespace grumbleton {

class AcademyTable;
class AchievementTable;
class CardTable;
class DataSource;
class DojoTable;
class GameManualLanguageTextInfo;
class GameStringTable;
class HeroLevelTable;
class HeroTable;
class LayoutTable;
class MedalTable;
class MissionTable;
class ModeTable;
class NetworkConfigTable;
class NicknameFilter;
class Plist;
class PortraitTable;
class SceneryTable;
class SettingsStore;
class ShopTable;
class StandingTable;
class StoryTable;
class TextTables;
class TowerTable;
struct SettingInfo;

/// Declares the two accessors of a table and the member that owns it.
#define GAME_TABLE(Type, name) \
public:                        \
    Type& name() {             \
        return *name##_;       \
    }                          \
    const Type& name() const { \
        return *name##_;       \
    }                          \
                               \
private:                       \
    std::unique_ptr<Type> name##_;

/// Every table of static data, and the order in which their files are read. It is no singleton: the
/// server, the simulator and tests make their own. The tables exist, empty, from the start, and
/// keep their addresses. Include a table's own header to use it.
///
/// Reading never fails: a missing file gives an empty table. Read on one thread only; any thread
/// may look things up between reads.
class GameTables {
public:
    using Loader = std::function<Plist(const std::string& fileName)>;

    /// Reads through the shared search paths, as they are at each read.
    static Loader searchPathLoader();
    /// Reads the common and English files under `resourceRoot`, the folder that holds "android".
    static Loader packagedLoader(
        const std::filesystem::path& resourceRoot = packagedResourceRoot());

    /// With a store, the readers also apply what the player has stored.
    explicit GameTables(Loader loader, SettingsStore* store = nullptr);
    ~GameTables();

    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;

    /// The settings and the loading-screen heroes, which are needed before the first scene.
    void loadLaunchData();
    /// The few files that the login screen needs.
    void loadLoginData();
    /// Everything that every other scene needs. Files that have been read are skipped.
    void loadStartupData();
    /// Every file there is a reader for.
    void loadAllData();

    /// Runs the reader of one file, unless it has run. Throws std::invalid_argument if there is
    /// none.
    void read(std::string_view fileName);
    bool hasRead(std::string_view fileName) const { return filesRead_.contains(fileName); }
    void readMessageInfoByPlist() { read("message.plist"); }
    void readGameLoadImageResourceNameDictionaryPlist() { read("GameImageResourceName.plist"); }
    void readGameNodeInfoByPlist(std::uint8_t index);

    /// With false, the next load reads again every file that can change with the language or a
    /// resource update. Records keep their addresses and the player's state.
    void setCurrentAllMarkLocalPlistFileReadFlagStatus(bool isRead);

    /// The files that have a reader, in load order.
    static std::vector<std::string> fileNames();

    /// For reading files that no table holds.
    DataSource source() const;
    SettingsStore* store() const { return store_; }

    GAME_TABLE(GameStringTable, strings)
    GAME_TABLE(GameManualLanguageTextInfo, language)
    GAME_TABLE(TextTables, texts)
    GAME_TABLE(SettingInfo, settings)
    GAME_TABLE(NetworkConfigTable, network)
    GAME_TABLE(LayoutTable, layouts)
    GAME_TABLE(SceneryTable, scenery)
    GAME_TABLE(NicknameFilter, nicknames)
    GAME_TABLE(AchievementTable, achievements)
    GAME_TABLE(MissionTable, missions)
    GAME_TABLE(MedalTable, medals)
    GAME_TABLE(PortraitTable, portraits)
    GAME_TABLE(StandingTable, standing)
    GAME_TABLE(ShopTable, shop)
    GAME_TABLE(HeroTable, heroes)
    GAME_TABLE(CardTable, cards)
    GAME_TABLE(ModeTable, modes)
    GAME_TABLE(HeroLevelTable, heroLevels)
    GAME_TABLE(AcademyTable, academy)
    GAME_TABLE(TowerTable, tower)
    GAME_TABLE(DojoTable, dojo)
    GAME_TABLE(StoryTable, story)

private:
    Loader loader_;
    SettingsStore* store_;
    std::set<std::string_view> filesRead_;
};

#undef GAME_TABLE

} // namespace grumbleton
