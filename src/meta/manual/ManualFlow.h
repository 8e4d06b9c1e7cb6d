#pragma once

#include <memory>

#include "lobby/LobbyFlow.h"

namespace grumbleton {

class ManualScreens;
struct GotServerPlayerVIPLevelUpdateInfoResponse;
struct ServerSendClientHeroLevelUpInfoResponse;

/// The manual in the lobby. It offers `LobbyEntry::Manual`; other flows open a hero's page with
///
///     lobby().flow<ManualFlow>()->screens().showHeroPage(heroId);
class ManualFlow : public LobbyFlow {
public:
    explicit ManualFlow(MainMenuScene& lobby);
    ~ManualFlow() override;

    /// Once the shop's flow exists, whose purchases the manual's go through.
    void onMenuBuilt() override;

    /// Null until the menu is built, or in a lobby without a shop.
    ManualScreens* screens() const { return screens_.get(); }

private:
    void open();
    void onReceivedServerSendClientHeroLevelUpInfoEvent(
        const ServerSendClientHeroLevelUpInfoResponse& news);
    void onReceivedServerPlayerVIPLevelUpdateInfoReturnEvent(
        const GotServerPlayerVIPLevelUpdateInfoResponse& news);

    std::unique_ptr<ManualScreens> screens_;
};

} // namespace grumbleton
