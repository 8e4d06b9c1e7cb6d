#include "platform/DesktopActivity.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "platform/CredentialStore.h"

namespace grumbleton {
namespace {

TEST(DesktopActivity, KeepsOneIdForEachDataFolder) {
    const TemporaryFolder first;
    const TemporaryFolder second;
    const std::string id = DesktopActivity(first.path()).getMacID().value();
    EXPECT_THAT(id, testing::MatchesRegex("([0-9A-F]{2}-){5}[0-9A-F]{2}"));
    EXPECT_EQ(DesktopActivity(first.path()).getMacID(), id);
    EXPECT_NE(DesktopActivity(second.path()).getMacID(), id);
}

TEST(DesktopActivity, ADamagedIdIsKeptAsideAndReplaced) {
    // The third string is given its length because it holds a zero byte, at which a plain literal
    // would be cut short.
    const std::string damaged[] = {
        "", "\n", std::string("\x01\xFE\0z", 4), std::string(65, 'A'), "AA BB", "00-00"};
    for (const std::string& content : damaged) {
        const TemporaryFolder folder;
        writeFile(folder.path() / "install-id", content);
        const std::string id = DesktopActivity(folder.path()).getMacID().value();
        EXPECT_THAT(id, testing::MatchesRegex("([0-9A-F]{2}-){5}[0-9A-F]{2}")) << content;
        EXPECT_EQ(DesktopActivity(folder.path()).getMacID(), id) << content;
        EXPECT_EQ(readFile(folder.path() / "install-id.damaged"), content) << content;
    }
    {
        // A folder in the id's place is set aside too, or every start would make a new guest.
        const TemporaryFolder folder;
        std::filesystem::create_directory(folder.path() / "install-id");
        const std::string id = DesktopActivity(folder.path()).getMacID().value();
        EXPECT_EQ(DesktopActivity(folder.path()).getMacID(), id);
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "install-id.damaged"));
    }
    const TemporaryFolder folder;
    // An id of another form is kept, not replaced; only its line end is dropped.
    writeFile(folder.path() / "install-id", "5f0c2a9e-7b41\n");
    EXPECT_EQ(DesktopActivity(folder.path()).getMacID(), "5f0c2a9e-7b41");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "install-id.damaged"));
}

TEST(DesktopActivity, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    DesktopActivity activity("", [&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a\nb", "x http://a",
                            "https://example.org/?a=1&b=$(c)"}) {
        activity.openLink(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b=$(c)"));
}

TEST(KeyringCredentialStore, WithNoKeyringASecretLastsForTheRunOnly) {
    // Set before the store is made, so that no session bus can be reached.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    KeyringCredentialStore store("test");
    store.save("a@example.org", "secret");
    EXPECT_EQ(store.load("a@example.org"), "secret");
    // A second store of the same name finds nothing: the secret lived in the first object.
    EXPECT_FALSE(KeyringCredentialStore("test").load("a@example.org"));
    store.erase("a@example.org");
    EXPECT_FALSE(store.load("a@example.org"));
}

} // namespace
} // namespace grumbleton
