#pragma once

#include <cstdint>

#include "engine/scene/Director.h"
#include "platform/AttributionService.h"

namespace grumbleton {

/// The game as its host sees it. Before making it, the host sets the writable path, opens the
/// settings store and installs its activity and credential store.
class GameApplication final : public engine::Application {
public:
    GameApplication();
    /// Ends the connection and destroys the game's data.
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    const AttributionService& attribution() const { return attribution_; }

private:
    AttributionService attribution_;
    std::int64_t enteredBackgroundAt_ = 0; ///< In seconds since 1970.
};

} // namespace grumbleton
