#pragma once

#include <memory>

#include "app/ScreenHost.h"
#include "app/update/ResourcePackageManager.h"

namespace grumbleton {

class UpdateProgressBar;

/// Tells the player that this client is too old. The prompt stays: its button opens the store.
void showClientTooOldPrompt(ScreenHost& host);

/// The player's side of a resource update: the question, the progress, the errors and the retry.
class UpdateFlow : public Trackable, public ResourcePackageManagerDelegate {
public:
    /// Shows its progress on `layer` and runs on its time. `onUpToDate` is called once the
    /// resources are the server's, whether or not that took a download.
    UpdateFlow(ScreenHost& host, Node& layer, Callback<> onUpToDate);

    void start();

    /// Created on first use, and again after a failure.
    ResourcePackageManager& getResourcePackageManager();
    static void createDownloadedDir();

    void onError(ResourcePackageManager::ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;

private:
    void askToDownload();
    void update();
    void retry();
    void proceedWithoutDownload(UpdateCheck result);
    void deliverMessage();

    ScreenHost& host_;
    Node& layer_;
    Callback<> onUpToDate_;
    std::unique_ptr<ResourcePackageManager> manager_;
    bool managerIsDone_ = false;
    double packageBytes_ = 0;
    WeakRef<UpdateProgressBar> progress_;
};

} // namespace grumbleton
