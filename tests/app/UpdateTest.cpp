/*
 * Plays a resource update through the login scene against a local server, and checks that a
 * package is either installed whole or leaves the installed files and the stored version as they
 * were. UpdateTest writes a zip file, has the server offer it, answers the prompts and then looks
 * at the screen, the download folder and the version. BrokenSite stands in for a failing server
 * and FailingWriter for a failing disk, so a failure can be followed to the notice the player
 * gets. Stored settings and downloads outlive resetClient, so tests that loop put back what the
 * round before has changed.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zip.h>

#include <set>

#include "app/ResourceFolders.h"
#include "app/login/LandedLayer.h"
#include "app/login/LandedScene.h"
#include "app/update/Package.h"
#include "app/update/UpdateProgressBar.h"
#include "base/Files.h"
#include "base/SearchPaths.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/TextTables.h"
#include "support/LoginSteps.h"
#include "support/OnlineTest.h"

namespace grumbleton {
namespace {

namespace fs = std::filesystem;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Serves both as the path below the download root and as the entry name in a package. Its text
// reaches the screen, so findByText tells whether the installed or the offered copy was read.
constexpr const char* kNews = "en/plistFile/GameAnnouncementDetailInfo.plist";

// The text goes in unescaped, so it must not hold characters such as < or & that mean something in
// XML. Tests also compare the whole result byte for byte with the installed file.
std::string announcement(const std::string& text) {
    return "<plist><dict><key>GameAnnouncementContentDetailInfo</key><array><dict>"
           "<key>GameAnnouncementContentInfoText</key><string>" +
           text + "</string></dict></array></dict></plist>";
}

/// The entries are stored uncompressed.
void writeZip(const fs::path& file, const Entries& entries) {
    // Creating starts the file afresh, so a second call with the same path replaces the earlier
    // package instead of adding to it.
    zipFile zip = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        // The last two zeros are the method and the level, which store the bytes as they are.
        // Content can then be found again in the finished file, and its size is predictable. A
        // name that ends in a slash makes a folder entry.
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the zip's directory at the end of the file; without it the entries could not
    // be found.
    zipClose(zip, nullptr);
}

/// An HTTP server that gives every request the same bytes and hangs up; without any it stays
/// silent.
class BrokenSite {
public:
    explicit BrokenSite(std::string answer = {}) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The port was left at zero, so bind picks a free one and tests can run side by side. Only
        // after that can getsockname read back the port which the URL needs.
        EXPECT_TRUE(bind(socket_, generic, size) == 0 && listen(socket_, 4) == 0 &&
                    getsockname(socket_, generic, &size) == 0);
        url_ = fmt::format("http://127.0.0.1:{}/package.zip", ntohs(address.sin_port));
        // Without a thread nobody calls accept, but the listening socket still lets a client
        // connect. The client then waits for an answer that does not come.
        if (!answer.empty()) {
            thread_ = std::jthread([this, answer] { serve(answer); });
        }
    }

    // The order matters: shutdown makes the blocked accept fail, which ends the loop in serve, and
    // assigning an empty thread joins the old one. Only then is the descriptor closed, so the
    // thread cannot use a number that has been given to something else.
    ~BrokenSite() {
        shutdown(socket_, SHUT_RDWR);
        thread_ = {};
        close(socket_);
    }

    const std::string& url() const { return url_; }

private:
    // Serves one peer after another until accept fails. The loop closes each peer after its
    // answer, which is how a client learns the end of an answer that announces no length.
    void serve(const std::string& answer) const {
        for (int peer = 0; (peer = accept(socket_, nullptr, nullptr)) >= 0; close(peer)) {
            std::array<char, 4096> request{};
            if (recv(peer, request.data(), request.size(), 0) > 0) {
                // A client may have hung up already; the flag turns that into an error result
                // instead of a signal that would end the whole test program.
                send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
        }
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    std::jthread thread_;
};

class UpdateTest : public OnlineTest {
protected:
    /// Offers a package, with one file already installed that it would replace.
    void offer(const Entries& entries, const std::string& version = "1.0.0.1") {
        fs::create_directories((downloadRoot() / kNews).parent_path());
        // This text is what the failure checks look for later. Offering again also puts it back
        // over anything a former round has installed.
        writeFile(downloadRoot() / kNews, announcement("Old news"));
        // The package has to be complete on disk before the server is started with its path.
        writeZip(package(), entries);
        startServer(package(), version);
    }

    // The path is the same for every offer, so the latest package replaces the one before.
    fs::path package() const { return dataFolder() / "offered.zip"; }

    // Comes back while the download may still be running; callers follow it with waitForWorker to
    // see the outcome.
    void acceptUpdate() {
        runScene(LandedScene::create(false));
        answerPrompt(ErrorId::kUpdateAvailable);
    }

    /// The download runs in real time, so the frames are paced.
    [[nodiscard]] bool waitForWorker(const std::function<bool()>& condition) {
        return waitUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return condition();
            },
            600);
    }

    // Leaves the prompt open, for the caller to answer. If the prompt does not come, the assertion
    // ends only this helper, and the calling test goes on.
    void expectFailureWithNothingChanged(std::uint32_t prompt) {
        ASSERT_TRUE(waitForWorker([&] { return findPrompt(prompt) != nullptr; })) << describe();
        EXPECT_EQ(readFile(downloadRoot() / kNews), announcement("Old news"));
        EXPECT_EQ(ResourcePackageManager::getVersion(), "1.0.0");
        EXPECT_EQ(find<UpdateProgressBar>(), nullptr);
    }

    /// A refused package is not tried again: the player goes on with the resources installed.
    void expectToGoOnWithoutIt() {
        answerPrompt(ErrorId::kUpdateRefused);
        EXPECT_TRUE(waitForWorker([this] { return findByText("Old news") != nullptr; }))
            << describe();
        EXPECT_EQ(ResourcePackageManager::getVersion(), "1.0.0");
        // The downloaded package itself must be gone too, not just its contents.
        EXPECT_FALSE(fs::exists(ResourcePackageManager::packageFileIn(downloadRoot())));
    }

    // A sound package is put on the server before the prompt is answered, because the answer sets
    // off the next try.
    void expectRetryToInstall(std::uint32_t prompt) {
        offer({{kNews, announcement("Fresh news")}});
        answerPrompt(prompt);
        EXPECT_TRUE(waitForWorker([this] { return findByText("Fresh news") != nullptr; }));
    }
};

TEST_F(UpdateTest, APackageIsDownloadedWithProgressAndWinsTheSearchOrder) {
    // The ballast is 4,000,000 stored bytes. Zip headers and the news add less than a thousand, so
    // the total is 4000 and a fraction in units of 1000 bytes, which gives both the "4000." of the
    // prompt and the "4000K" of the progress text.
    offer({{"common/", ""},
           {"common/config/ballast.bin", std::string(4'000'000, 'x')},
           {kNews, announcement("Fresh news")}});
    runScene(LandedScene::create(false));
    ASSERT_TRUE(waitForPrompt(ErrorId::kUpdateAvailable));
    EXPECT_NE(findByText("4000."), nullptr) << "the size in kilobytes";
    wait(0.3F);
    tapText("OK");
    EXPECT_TRUE(waitForWorker([this] { return findByText("K/4000K") != nullptr; }));
    ASSERT_TRUE(waitForWorker([this] { return findByText("Fresh news") != nullptr; }));
    EXPECT_EQ(find<UpdateProgressBar>(), nullptr);
    EXPECT_EQ(ResourcePackageManager::getVersion(), "1.0.0.1");
    EXPECT_FALSE(fs::exists(ResourcePackageManager::packageFileIn(downloadRoot())));

    resetClient();
    runScene(LandedScene::create(false));
    EXPECT_TRUE(waitUntil([this] { return findByText("Fresh news") != nullptr; }))
        << "the next start asks nothing, and keeps the download";
}

TEST_F(UpdateTest, AnEntryThatLeavesTheFolderInstallsNothing) {
    const fs::path outside = dataFolder() / "escaped";
    // One name climbs out at once, one climbs out after entering a folder, and one is absolute.
    // The second goes into en, back out, and then two levels above the folder where it started, so
    // a check of the first part alone would miss it.
    for (const std::string& name :
         {std::string("../escaped"), std::string("en/../../../escaped"), outside.string()}) {
        resetClient();
        // The good entry comes first, so the test also shows that an entry before the bad one is
        // not installed.
        offer({{kNews, announcement("Bad news")}, {name, "gotcha"}});
        acceptUpdate();
        expectFailureWithNothingChanged(ErrorId::kUpdateRefused);
        EXPECT_FALSE(fs::exists(outside)) << name;
        expectToGoOnWithoutIt();
    }
}

TEST_F(UpdateTest, ACorruptPackageInstallsNothingAndTheNextStartHonoursANewerClient) {
    offer({{kNews, announcement("Bad news")}, {"second.txt", "intact"}});
    std::string bytes = *readFile(package());
    // The entry is stored uncompressed, so its text stands in the file as written. Changing one
    // byte leaves the sizes and the zip's structure whole, and only the entry's checksum no longer
    // fits.
    bytes[bytes.find("intact")] = 'X';
    writeFile(package(), bytes);
    startServer(package());
    acceptUpdate();
    expectFailureWithNothingChanged(ErrorId::kUpdateRefused);
    expectToGoOnWithoutIt();

    resetClient();
    // Against 1.0.0 the second number is higher, which asks for a newer client rather than a
    // package. The prompt must come without the announcement opening behind it.
    startServer(package(), "1.1.0.0");
    runScene(LandedScene::create(false));
    EXPECT_TRUE(waitForPrompt(ErrorId::kClientTooOld));
    EXPECT_EQ(find<GameAnnouncementDetailInfoLayer>(), nullptr);
}

TEST(PackageTest, APackageThatUnpacksPastTheLimitIsRefusedWhole) {
    const TemporaryFolder folder;
    const fs::path zip = folder.path() / "package.zip";
    writeZip(zip, {{"a.bin", std::string(600, 'a')}, {"b.bin", std::string(600, 'b')}});
    // Each file of 600 bytes fits under 1000, but both together make 1200, so the limit counts the
    // sum. The a.bin that did fit must not stay behind.
    EXPECT_EQ(installPackage(zip, folder.path() / "out", {}, 1000), PackageInstall::Refused);
    EXPECT_FALSE(fs::exists(folder.path() / "out" / "a.bin"));
    // A total equal to the limit is still accepted.
    EXPECT_EQ(installPackage(zip, folder.path() / "out", {}, 1200), PackageInstall::Installed);
    EXPECT_EQ(readFile(folder.path() / "out" / "b.bin"), std::string(600, 'b'));
}

// Such a package fails the same on every try, so it must not be taken for a full storage, which
// asks the player to try again.
TEST(PackageTest, AnEntryThatNoFileCanHoldIsRefused) {
    // The entries clash in both orders: a file where a folder is needed, and a folder where a file
    // is needed. The name a/. stands for the folder a itself, and 256 characters are one more than
    // the 255 that common file systems take for a name.
    const std::vector<Entries> packages = {
        {{"a", "file"}, {"a/b", "below the file"}},
        {{"a/", ""}, {"a", "over the folder"}},
        {{"a", "file"}, {"a/", ""}},
        {{"a/b", "file"}, {"a/b/c/d", "below the file"}},
        {{"b", "file"}, {"a/.", "a file in the place of its folder"}},
        {{"b", "file"}, {"a/" + std::string(256, 'c'), "a name that no file system takes"}},
    };
    for (const Entries& entries : packages) {
        const TemporaryFolder folder;
        const fs::path zip = folder.path() / "package.zip";
        writeZip(zip, entries);
        fs::create_directories(folder.path() / "out");
        EXPECT_EQ(installPackage(zip, folder.path() / "out"), PackageInstall::Refused)
            << entries.back().first;
        // Neither the first entry, which was fine by itself, nor a working folder may remain.
        EXPECT_TRUE(fs::is_empty(folder.path() / "out")) << entries.back().first;
    }
}

/// The disk, but for one step that fails as a disk may.
class FailingWriter : public PackageWriter {
public:
    // The chosen step fails on every call and leaves the real work undone, except for Close; the
    // other steps go to the real disk.
    enum class Step { CreateFolders, Open, Write, Close, Move };

    FailingWriter(Step step, std::errc error) : step_(step), error_(std::make_error_code(error)) {}

    std::error_code createFolders(const fs::path& folder) override {
        return step_ == Step::CreateFolders ? error_ : PackageWriter::createFolders(folder);
    }
    std::error_code open(const fs::path& file) override {
        return step_ == Step::Open ? error_ : PackageWriter::open(file);
    }
    std::error_code write(std::span<const char> bytes) override {
        return step_ == Step::Write ? error_ : PackageWriter::write(bytes);
    }
    std::error_code close() override {
        // The file is really closed even when a failure is to be reported, so that no handle stays
        // open while the installer clears up.
        const std::error_code closed = PackageWriter::close();
        return step_ == Step::Close ? error_ : closed;
    }
    std::error_code move(const fs::path& from, const fs::path& to) override {
        return step_ == Step::Move ? error_ : PackageWriter::move(from, to);
    }

private:
    Step step_;
    std::error_code error_;
};

using Step = FailingWriter::Step;

/// Each way that a write fails, and what the player is told of it.
struct WriteFailure {
    Step step;
    std::errc error;
    // What installPackage returns for the error.
    PackageInstall result;
    // What the manager passes to its delegate's onError for the same failure.
    ResourcePackageManager::ErrorCode code;
};

// The error decides the result, not the step: a read-only file system gives ReadOnly from Move as
// from CreateFolders, while Open gives NotWritable or NameRefused depending on its error. A full
// disk may show only when the file is closed, so Close is tried with it as well as Write.
constexpr WriteFailure kWriteFailures[] = {
    {Step::Write, std::errc::no_space_on_device, PackageInstall::NotStored,
     ResourcePackageManager::ErrorCode::Uncompress},
    {Step::Close, std::errc::no_space_on_device, PackageInstall::NotStored,
     ResourcePackageManager::ErrorCode::Uncompress},
    {Step::Write, std::errc::io_error, PackageInstall::NotStored,
     ResourcePackageManager::ErrorCode::Uncompress},
    {Step::CreateFolders, std::errc::permission_denied, PackageInstall::NotWritable,
     ResourcePackageManager::ErrorCode::NotWritable},
    {Step::Open, std::errc::operation_not_permitted, PackageInstall::NotWritable,
     ResourcePackageManager::ErrorCode::NotWritable},
    {Step::Move, std::errc::read_only_file_system, PackageInstall::ReadOnly,
     ResourcePackageManager::ErrorCode::ReadOnly},
    {Step::CreateFolders, std::errc::read_only_file_system, PackageInstall::ReadOnly,
     ResourcePackageManager::ErrorCode::ReadOnly},
    {Step::Open, std::errc::filename_too_long, PackageInstall::NameRefused,
     ResourcePackageManager::ErrorCode::NameRefused},
    {Step::Open, std::errc::illegal_byte_sequence, PackageInstall::NameRefused,
     ResourcePackageManager::ErrorCode::NameRefused},
    {Step::Open, std::errc::invalid_argument, PackageInstall::NameRefused,
     ResourcePackageManager::ErrorCode::NameRefused},
};

TEST(PackageTest, AFailedWriteIsToldApartByItsErrorAndChangesNothing) {
    for (const WriteFailure& failure : kWriteFailures) {
        SCOPED_TRACE(std::make_error_code(failure.error).message());
        SCOPED_TRACE(static_cast<int>(failure.step));
        const TemporaryFolder folder;
        const fs::path zip = folder.path() / "package.zip";
        // A folder and a file inside it give each step of the writer something to do.
        writeZip(zip, {{"en/", ""}, {"en/a.txt", "new"}});
        fs::create_directories(folder.path() / "out" / "en");
        // An old file stands where the new one would go, so a replacement made too early would
        // show.
        writeFile(folder.path() / "out" / "en" / "a.txt", "old");
        FailingWriter writer(failure.step, failure.error);
        EXPECT_EQ(installPackage(zip, folder.path() / "out", writer), failure.result);
        EXPECT_EQ(readFile(folder.path() / "out" / "en" / "a.txt"), "old");
        EXPECT_FALSE(fs::exists(folder.path() / "out" / ".unpacking"));
    }
}

/// Hears the manager's last word.
class Listener : public ResourcePackageManagerDelegate {
public:
    void onError(ResourcePackageManager::ErrorCode code) override { error = code; }
    void onProgress(int /*percent*/) override {}
    void onSuccess() override { isInstalled = true; }

    // Empty until onError is called. Together with isInstalled it tells a running update from a
    // finished one.
    std::optional<ResourcePackageManager::ErrorCode> error;
    bool isInstalled = false;
};

TEST_F(UpdateTest, TheUpdateSaysWhyItsFilesCouldNotBeWritten) {
    writeZip(package(), {{kNews, announcement("Fresh news")}});
    startServer(package(), "1.0.0.1");
    SettingsStore::shared().setStringForKey(NetworkConfigTable::kResourceVersionKey, "1.0.0");
    fs::create_directories(dataFolder() / "storage");
    for (const WriteFailure& failure : kWriteFailures) {
        SCOPED_TRACE(std::make_error_code(failure.error).message());
        SCOPED_TRACE(static_cast<int>(failure.step));
        const NetworkConfigInfo network = gameData().getNetworkConfigInfo();
        ResourcePackageManager manager(
            network.RescourseFileURLPath, network.RescourseVersionURLPath, dataFolder() / "storage",
            std::make_unique<FailingWriter>(failure.step, failure.error));
        Listener listener;
        manager.setDelegate(&listener);
        // The return value is only that of the version check; how the installation went arrives
        // later, through the listener.
        ASSERT_EQ(manager.update(), UpdateCheck::NewVersion);
        ASSERT_TRUE(waitForWorker([&] {
            // No scene runs here to pass on the worker's messages, so the test does it at each
            // poll.
            manager.deliverMessage();
            // An unexpected success ends the wait too. The comparison below then fails at once, as
            // an empty error equals no code.
            return listener.error || listener.isInstalled;
        }));
        EXPECT_EQ(listener.error, failure.code);
        EXPECT_EQ(ResourcePackageManager::getVersion(), "1.0.0");
    }
}

TEST_F(UpdateTest, EachWayOfFailingToWriteHasItsOwnNoticeAndItsWayOn) {
    using enum ResourcePackageManager::ErrorCode;
    const struct {
        ResourcePackageManager::ErrorCode code;
        std::uint32_t notice;
        // True where answering the notice starts another try, false where the game goes on with
        // the files it has.
        bool isTriedAgain;
    } failures[] = {{Uncompress, ErrorId::kUpdateInstallFailed, true},
                    {NotWritable, ErrorId::kUpdateFolderNotWritable, true},
                    {ReadOnly, ErrorId::kUpdateStorageReadOnly, true},
                    {NameRefused, ErrorId::kUpdateNameRefused, false}};
    // The set drops duplicates, so it ends with one line per row only if no two notices share
    // their first line.
    std::set<std::string> lines;
    for (const auto& [code, notice, isTriedAgain] : failures) {
        SCOPED_TRACE(notice);
        resetClient();
        // A retry in the round before has installed 1.0.0.1. Unless the version is put back, the
        // same offer would no longer count as new.
        SettingsStore::shared().setStringForKey(NetworkConfigTable::kResourceVersionKey, "1.0.0");
        startServer();
        runScene(LandedScene::create(false));
        ASSERT_TRUE(waitUntil([this] { return find<LandedLayer>() != nullptr; })) << describe();
        wait(0.5F);
        // As the manager that failed would tell it.
        UpdateFlow& flow = find<LandedLayer>()->updates();
        flow.getResourcePackageManager();
        // The code is handed in directly, so the notice can be tested without a disk that fails.
        flow.onError(code);
        ASSERT_TRUE(waitForPrompt(notice)) << describe();
        lines.insert(errorMessage(notice).ErrorMessageContentList.at(0));
        if (isTriedAgain) {
            expectRetryToInstall(notice);
        } else {
            // A refused name would be refused again, so answering must close the notice with
            // nothing installed.
            answerPrompt(notice);
            EXPECT_EQ(ResourcePackageManager::getVersion(), "1.0.0");
            EXPECT_EQ(findPrompt(notice), nullptr);
        }
    }
    EXPECT_EQ(lines.size(), std::size(failures));
}

// With its length announced, a cut answer fails the transfer; without, only the zip file shows it.
TEST_F(UpdateTest, ACutDownloadInstallsNothingAndCanBeRetried) {
    writeZip(package(), {{kNews, announcement("Fresh news")}});
    const std::string zip = *readFile(package());
    // The first answer announces 100 bytes and sends 26. The second sends half the zip and hangs
    // up, which looks like a complete transfer, but the zip's directory at the end of the file is
    // missing.
    for (const std::string& answer :
         {std::string("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly a quarter of the file"),
          "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + zip.substr(0, zip.size() / 2)}) {
        SCOPED_TRACE(answer.substr(0, 40));
        // The retry of the round before has installed the fresh news and stored its version. Both
        // are undone, and without the stored key the version is expected to read 1.0.0 again.
        fs::remove_all(downloadRoot());
        SettingsStore::shared().removeKey(NetworkConfigTable::kResourceVersionKey);
        resetClient();
        // Only the version and the old news of this offer matter; the empty package is not the one
        // downloaded first.
        offer({});
        const BrokenSite site(answer);
        // The version still comes from the working server, so the update is found, and only the
        // package comes from the broken site.
        gameData().network().setOverride(
            [&, version = server().versionUrl()](NetworkConfigInfo& network) {
                network.RescourseVersionURLPath = version;
                network.RescourseFileURLPath = site.url();
            });
        acceptUpdate();
        expectFailureWithNothingChanged(ErrorId::kUpdateDownloadFailed);
        expectRetryToInstall(ErrorId::kUpdateDownloadFailed);
    }
}

// A whole zip file may still hold a data file cut short, which would read as an empty table.
TEST_F(UpdateTest, APackageWithADamagedDataFileKeepsTheFileThatReads) {
    const std::string fresh = announcement("Fresh news");
    // The file is cut in the middle, is no property list at all, or is empty. The zip around it is
    // sound each time, so its checksums cannot reveal the damage.
    for (const std::string& damaged :
         {fresh.substr(0, fresh.size() / 2), std::string("\x89PNG garbage"), std::string()}) {
        SCOPED_TRACE(damaged);
        resetClient();
        // The other file reads well, yet it must not be installed either: one damaged file refuses
        // the whole package.
        offer({{"common/config/other.plist", "<plist><dict/></plist>"}, {kNews, damaged}});
        acceptUpdate();
        expectFailureWithNothingChanged(ErrorId::kUpdateRefused);
        EXPECT_FALSE(fs::exists(downloadRoot() / "common/config/other.plist"));
        expectToGoOnWithoutIt();
    }
}

TEST_F(UpdateTest, ASilentServerOrAnErrorPageFailsTheCheck) {
    // An empty answer makes BrokenSite stay silent. The error page does have a body, 404, which
    // must not be taken for a version.
    for (const char* answer : {"", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\n404"}) {
        const BrokenSite site(answer);
        ResourcePackageManager manager(site.url(), site.url(), dataFolder());
        // The silent server would hold the check until its patience runs out, so it is shortened
        // before the check starts.
        manager.setPatience(std::chrono::milliseconds(200));
        EXPECT_EQ(manager.checkUpdate(), UpdateCheck::Failed) << answer;
    }
}

TEST(VersionTest, OnlyTheFourthNumberMeansAPackage) {
    using enum UpdateCheck;
    for (const auto& [current, offered, result] : {std::tuple{"1.2.3.4", "1.2.3.5", NewVersion},
                                                   {"1.2.3.9", "1.2.3.10", NewVersion},
                                                   {"1.2.3.4", "1.3.0.0", ClientTooOld},
                                                   {"1.2.3.4", "1.2.2.9", NoNewVersion},
                                                   {"1.2.3.4", "1.2.3.4", NoNewVersion},
                                                   {"1.2.3", "1.2.3.3", NoNewVersion},
                                                   {"1.2.3", "1.2.3.4", NewVersion},
                                                   {"1.2.3", "", NoNewVersion}}) {
        EXPECT_EQ(compareVersions(current, offered), result) << current << " and " << offered;
    }
}

} // namespace
} // namespace grumbleton
