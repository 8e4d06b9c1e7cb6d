/*
 * Exercises the storage code against real files: property lists are written and parsed back,
 * settings are saved and reopened, and reads and writes through search paths are checked on disk.
 * Tests that touch the disk work in a temporary folder of their own. The log listener, the shared
 * search paths and the recorded resource misses outlive a test, so a test that uses them sets or
 * clears them itself.
 */
#include <gmock/gmock.h>

#include "base/FileHelper.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Plist.h"
#include "base/ResourceMisses.h"
#include "base/SearchPaths.h"
#include "base/SettingsStore.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

Plist sampleList() {
    Plist list;
    // The keys are not in alphabetical order, so sorting them would show. The value would change
    // if markup went unescaped, outer blanks were trimmed or \r\n became \n.
    list.set("zebra", " <a> & \"b\"\r\n酒 ");
    list.set("blank", " ");
    list.set("rows", Plist::array({"", Plist::dictionary(), Plist::array({"1"})}));
    return list;
}

TEST(Plist, RoundTripsWithItsKeyOrder) {
    const auto read = parsePlist(writePlist(sampleList()));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, sampleList());
    EXPECT_THAT(read->keys(), ElementsAre("zebra", "blank", "rows"));
    EXPECT_EQ((*read)["rows"].at(2).at(0).toInt(), 1);
    // Index 9 is past the three rows and gives null, and looking up a key in that null gives null
    // again.
    EXPECT_TRUE((*read)["rows"].at(9)["absent"].isNull());
}

TEST(Plist, RefusesEveryTruncationAndWrongShapes) {
    const std::string xml = writePlist(sampleList());
    // The longest cut tried lacks the last two characters; losing just the final one is not
    // claimed to be an error.
    for (std::size_t size = 0; size + 1 < xml.size(); ++size) {
        EXPECT_FALSE(parsePlist(xml.substr(0, size))) << size;
    }
    // A key without a value, then a string where a key has to stand.
    EXPECT_FALSE(parsePlist("<plist><dict><key>a</key></dict></plist>"));
    EXPECT_FALSE(parsePlist("<plist><dict><string/><string/></dict></plist>"));
}

TEST(Plist, AMalformedFileIsLoggedByName) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "cut.plist", "<plist><dict>");
    std::string logged;
    setLogListener([&](LogLevel, std::string_view line) { logged += line; });
    EXPECT_TRUE(readPlistFile(folder.path() / "cut.plist").isNull());
    // The listener holds a reference to the local string, so it has to go before the test returns.
    setLogListener({});
    EXPECT_THAT(logged, testing::HasSubstr("cut.plist"));
}

TEST(SettingsStore, KeepsChangesWithoutAFlush) {
    const TemporaryFolder folder;
    SettingsStore store;
    store.open(folder.path() / "settings");
    store.setBoolForKey("gone", true);
    store.setIntegerForKey("visits", 3);
    store.removeKey("gone");

    // The first store is still alive here, so the changes must have reached the file without help
    // from its destructor.
    SettingsStore reopened;
    reopened.open(folder.path() / "settings");
    EXPECT_EQ(reopened.getIntegerForKey("visits"), 3);
    EXPECT_FALSE(reopened.contains("gone"));
}

TEST(SettingsStore, SetsEachDamagedFileAside) {
    const TemporaryFolder folder;
    // The second pass overwrites the settings that the first pass saved. Its damaged text gets a
    // numbered name, so the copy set aside earlier survives.
    for (const char* damage : {"first", "second"}) {
        writeFile(folder.path() / "settings", damage);
        SettingsStore store;
        store.open(folder.path() / "settings");
        store.setBoolForKey("flag", true);
    }
    EXPECT_EQ(readFile(folder.path() / "settings.damaged"), "first");
    EXPECT_EQ(readFile(folder.path() / "settings.damaged2"), "second");
}

// A name from a server may hold anything. The character 0 cannot be in the file at all, and a
// text of form feeds alone was read back empty.
TEST(SettingsStore, ATextThatTheFileCannotHoldLeavesTheOtherSettingsReadable) {
    const TemporaryFolder folder;
    SettingsStore store;
    store.open(folder.path() / "settings");
    store.setIntegerForKey("visits", 3);
    // The explicit length keeps the character 0 inside the string; a plain literal would end at
    // it.
    store.setStringForKey("name", std::string("a\0b", 3));
    store.setStringForKey("feeds", " \v\f");
    store.setStringForKey("tab", std::string("\0\t", 2));

    SettingsStore reopened;
    reopened.open(folder.path() / "settings");
    EXPECT_EQ(reopened.getIntegerForKey("visits"), 3);
    EXPECT_EQ(reopened.getStringForKey("name"), "ab");
    EXPECT_EQ(reopened.getStringForKey("feeds"), " \v\f");
    EXPECT_EQ(reopened.getStringForKey("tab"), "\t");
    EXPECT_FALSE(fs::exists(folder.path() / "settings.damaged"));
}

TEST(SearchPaths, EarlierFoldersWinAndMissesAreRecorded) {
    const TemporaryFolder root;
    // Each copy holds its folder's name, so the text read tells which folder was used.
    for (const char* folder : {"download", "packaged"}) {
        fs::create_directory(root.path() / folder);
        writeFile(root.path() / folder / "a.txt", folder);
    }
    SearchPaths paths(root.path());
    paths.setSearchPaths({"packaged"});
    EXPECT_EQ(paths.read("a.txt"), "packaged");
    // A new list replaces the old one. It may mix full paths with names relative to the root.
    paths.setSearchPaths({root.path() / "download", "packaged"});
    EXPECT_EQ(paths.read("a.txt"), "download");

    // Empties the record, so that the list taken below holds this one miss.
    takeResourceMisses();
    EXPECT_FALSE(paths.read("b.txt"));
    EXPECT_THAT(takeResourceMisses(), ElementsAre("file b.txt"));
}

TEST(FileHelper, MakesFoldersAndReportsAFailedWrite) {
    const TemporaryFolder folder;
    SearchPaths::shared().setWritablePath(folder.path());
    // The backslash counts as a separator, and the missing folders a and a/b are made on the way.
    EXPECT_TRUE(FileHelper::saveFile(std::vector<std::uint8_t>{0, 'x'}, "a\\b/c.bin"));
    EXPECT_EQ(readFile(folder.path() / "a/b/c.bin"), std::string("\0x", 2));
    // Unlike saveFile, mkDir does not make the missing parent.
    EXPECT_FALSE(FileHelper::mkDir(folder.path() / "absent/child"));

    // On Linux /dev/full can be opened, but writing to it fails for lack of space. With buffered
    // output that may show only at the flush, so a successful open proves nothing.
    fs::create_symlink("/dev/full", folder.path() / "full");
    EXPECT_FALSE(FileHelper::saveFile("no room", "full"));
}

} // namespace
} // namespace grumbleton
