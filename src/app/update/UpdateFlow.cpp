/*
 * Leads the player through a resource update. start() checks for a new version, learns the
 * package's size and either updates at once or asks first. From then on a timer on the layer calls
 * deliverMessage, through which the manager reports to onProgress, onError and onSuccess. An error
 * or a success ends that manager, which is destroyed once its own call has returned, and a retry
 * works with a new one. Every path that lets the game go on ends in onUpToDate_.
 */
#include "app/update/UpdateFlow.h"

#include <utility>

#include "app/ResourceFolders.h"
#include "app/update/UpdateProgressBar.h"
#include "base/Format.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/TextTables.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "platform/DeviceHelper.h"
#include "platform/GooglePlayPaymentInterface.h"

namespace grumbleton {
namespace {

// The name ties schedule to unschedule, so both must use this constant.
constexpr const char* kMessageTimer = "update messages";
// Kept short because the checks block the main thread.
constexpr std::chrono::seconds kConnectionTimeout{3};

/// Whatever is on disk does not count as the server's package any more.
void forgetDownload() {
    // The record is overwritten with the version in use rather than removed, and flushed so that
    // it survives the end of the game.
    SettingsStore::shared().setStringForKey(ResourcePackageManager::kDownloadedVersionKey,
                                            ResourcePackageManager::getVersion());
    SettingsStore::shared().flush();
}

} // namespace

void showClientTooOldPrompt(ScreenHost& host) {
    const ErrorMessageStruct message = errorMessage(ErrorId::kClientTooOld);
    host.showPrompt(message.ErrorMessageTitle, message.ErrorMessageContentList,
                    PromptDialogType::SmallOk)
        ->getCurrentOkClickableButtonSprite()
        ->setOnClick([] {
            // The handler captures nothing and reads the address when the button is clicked, so it
            // does not depend on `host` still being there.
            playSound(sounds::kButton);
            GooglePlayPaymentInterface::sharedGooglePlayPaymentInterface()
                .handleConnectUsInFacebook(
                    gameData().getNetworkConfigInfo().GrumbletonAppleStoreURLAddress);
        });
}

UpdateFlow::UpdateFlow(ScreenHost& host, Node& layer, Callback<> onUpToDate)
    : host_(host), layer_(layer), onUpToDate_(std::move(onUpToDate)) {}

void UpdateFlow::createDownloadedDir() {
    std::error_code shownWhenDownloading;
    std::filesystem::create_directories(downloadRoot(), shownWhenDownloading);
}

ResourcePackageManager& UpdateFlow::getResourcePackageManager() {
    if (!manager_) {
        // The folder comes first, since the manager is given it as its storage path.
        createDownloadedDir();
        const NetworkConfigInfo network = gameData().getNetworkConfigInfo();
        manager_ = std::make_unique<ResourcePackageManager>(
            network.RescourseFileURLPath, network.RescourseVersionURLPath, downloadRoot());
        manager_->setDelegate(this);
        manager_->setConnectionTimeout(kConnectionTimeout);
        layer_.schedule(kMessageTimer, {this, &UpdateFlow::deliverMessage});
    }
    return *manager_;
}

void UpdateFlow::deliverMessage() {
    manager_->deliverMessage();
    // Only now, with none of its code on the stack, may the manager go.
    if (std::exchange(managerIsDone_, false)) {
        // The timer must stop before the manager goes, or its next call would use a null manager_.
        // The exchange above has cleared the flag for the next manager.
        layer_.unschedule(kMessageTimer);
        manager_.reset();
    }
}

void UpdateFlow::start() {
    const UpdateCheck result = getResourcePackageManager().checkUpdate();
    if (result != UpdateCheck::NewVersion) {
        proceedWithoutDownload(result);
        return;
    }
    // manager_ exists here, because the check above created it and only deliverMessage destroys
    // it. The size is fetched now because both the prompt and the progress bar show it.
    packageBytes_ = manager_->getDownloadFileSize();
    if (DeviceHelper::GetNetWorkConnectStatus() != 0) {
        update();
    } else {
        askToDownload();
    }
}

void UpdateFlow::proceedWithoutDownload(UpdateCheck result) {
    // A failed check comes back through onError.
    if (result == UpdateCheck::NoNewVersion) {
        onUpToDate_();
    } else if (result == UpdateCheck::ClientTooOld) {
        showClientTooOldPrompt(host_);
    }
}

void UpdateFlow::askToDownload() {
    const ErrorMessageStruct message = errorMessage(ErrorId::kUpdateAvailable);
    ArrayList<std::string> lines;
    if (!message.ErrorMessageContentList.empty()) {
        // The size is shown in thousands of bytes: 2,345,678 is passed on as 2345.678. With an
        // empty message list the prompt has no lines.
        lines.add(
            formatText(message.ErrorMessageContentList[0], decimalText(packageBytes_ / 1000, 1)));
    }
    host_.showPrompt(message.ErrorMessageTitle, lines, PromptDialogType::SmallOk)
        ->registerOKButtonClickedDelegate({this, [this](Node* prompt) {
                                               // Closed first, because update() checks again and
                                               // may open the prompt for a client that is too old.
                                               host_.closePrompt(prompt);
                                               update();
                                           }});
}

void UpdateFlow::update() {
    proceedWithoutDownload(getResourcePackageManager().update());
}

// Deletes the stored package so that nothing of the failed attempt is used again, then checks and
// measures afresh, as the server's package may have changed. The player is not asked a second
// time.
void UpdateFlow::retry() {
    std::error_code absent;
    std::filesystem::remove(ResourcePackageManager::packageFileIn(downloadRoot()), absent);
    const UpdateCheck result = getResourcePackageManager().checkUpdate();
    if (result == UpdateCheck::NewVersion) {
        packageBytes_ = manager_->getDownloadFileSize();
        update();
    } else {
        proceedWithoutDownload(result);
    }
}

void UpdateFlow::onProgress(int percent) {
    // Made by the first progress message, so an update that fails before it shows no bar.
    if (progress_ == nullptr) {
        progress_ = layer_.addChild(UpdateProgressBar::create());
    }
    progress_->showProgress(percent, packageBytes_);
}

void UpdateFlow::onError(ResourcePackageManager::ErrorCode code) {
    managerIsDone_ = true;
    // proceedWithoutDownload calls onUpToDate_ for this result, so a call from here would be a
    // second one.
    if (code == ResourcePackageManager::ErrorCode::NoNewVersion) {
        return;
    }
    forgetDownload();
    removeAndForget(progress_);
    using enum ResourcePackageManager::ErrorCode;
    if (code == Refused || code == NameRefused) {
        // The same package would fail again: the game goes on with what it has.
        std::error_code absent;
        std::filesystem::remove(ResourcePackageManager::packageFileIn(downloadRoot()), absent);
        // Set before the notice, so that the search path is in place when closing it lets the game
        // go on.
        ResourcePackageManager::setSearchPath();
        host_.showNotice(code == Refused ? ErrorId::kUpdateRefused : ErrorId::kUpdateNameRefused,
                         {this, [this] { onUpToDate_(); }});
        return;
    }
    // Each of these the player can mend, and then try again.
    std::uint32_t notice = ErrorId::kUpdateInstallFailed; // the storage is full
    // CreateFile and Uncompress have no branch of their own and keep the notice set above.
    if (code == Network) {
        notice = ErrorId::kUpdateDownloadFailed;
    } else if (code == NotWritable) {
        notice = ErrorId::kUpdateFolderNotWritable;
    } else if (code == ReadOnly) {
        notice = ErrorId::kUpdateStorageReadOnly;
    }
    host_.showNotice(notice, {this, &UpdateFlow::retry});
}

void UpdateFlow::onSuccess() {
    managerIsDone_ = true;
    removeAndForget(progress_);
    SettingsStore::shared().setIntegerForKey("GameAnnouncementDisplayTime", 0);
    SettingsStore::shared().flush();
    // The flag is cleared before the data is loaded, and onUpToDate_ comes last, so that what it
    // starts finds the new data.
    gameData().setCurrentAllMarkLocalPlistFileReadFlagStatus(false);
    gameData().loadLoginData();
    onUpToDate_();
}

} // namespace grumbleton
