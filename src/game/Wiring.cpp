/*
 * Connects the layers at start-up, so that lower ones can open screens without including them. The
 * scene router receives factories, the lobby receives its flows, and the battle side receives its
 * shop and rule page. Nothing is displayed here: the scene factories are stored and run when
 * someone calls them.
 */
#include "game/Wiring.h"

#include "app/Connection.h"
#include "app/SceneRouter.h"
#include "app/comic/CGDisplayLayer.h"
#include "app/login/LandedScene.h"
#include "battle/scene/GameScene.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ProfileFlow.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "lobby/guide/GuideFlow.h"
#include "lobby/settings/ComicFlow.h"
#include "lobby/settings/SettingsFlow.h"
#include "meta/achievements/AchievementFlow.h"
#include "meta/lordship/LordshipFlow.h"
#include "meta/mail/MailFlow.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "meta/medals/MedalScreens.h"
#include "meta/praise/PraiseFlow.h"
#include "meta/ranking/RankingFlow.h"
#include "meta/redeem/RedeemCodeFlow.h"
#include "meta/shop/ShopFlow.h"
#include "meta/signin/SignInFlow.h"
#include "meta/tasks/TaskFlow.h"
#include "modes/academy/AcademyFlow.h"
#include "modes/dojo/DojoFlow.h"
#include "modes/pvp/PvpFlow.h"
#include "modes/pvp/RoomFlow.h"
#include "modes/results/GuideCard.h"
#include "modes/shop/BattleShop.h"
#include "modes/story/StoryFlow.h"
#include "modes/story/battle/RPGGameScene.h"
#include "modes/threev3/ThreeV3Flow.h"
#include "modes/tower/TowerFlow.h"
#include "modes/training/TrainingFlow.h"

namespace grumbleton {
namespace {

void wireScenes() {
    SceneRouter& router = SceneRouter::shared();
    // Each call makes a new scene, and `afterLogout` is handed on to it unchanged.
    router.login = [](bool afterLogout) { return LandedScene::create(afterLogout); };
    router.openingComic = [](NodeCallback onClosed) {
        auto* comic = CGDisplayLayer::create();
        // The callback is moved into the comic before the comic is returned, so the caller needs
        // no knowledge of the concrete layer type to learn of its closing.
        comic->registCloseCurrentLayerDelegate(std::move(onClosed));
        return comic;
    };
    router.mainMenu = [] { return MainMenuScene::create(); };
    // The start data is passed on at the call, so one factory serves every story battle.
    router.storyBattle = [](const StoryBattleStart& start) { return RPGGameScene::create(start); };
}

void wireLobby() {
    // The flows live in a shared registry, and a flow that is not added here is not registered by
    // this wiring. A new lobby feature therefore needs its own line below.
    LobbyFlows& flows = LobbyFlows::shared();
    flows.add<CarouselFlow>();
    flows.add<MultiplayerFlow>();
    flows.add<SettingsFlow>();
    flows.add<ComicFlow>();
    flows.add<ProfileFlow>();
    flows.add<ShopFlow>();
    flows.add<StoryFlow>();
    flows.add<DojoFlow>();
    flows.add<TowerFlow>();
    flows.add<ThreeV3Flow>();
    flows.add<PvpFlow>();
    flows.add<RoomFlow>();
    flows.add<AcademyFlow>();
    flows.add<TaskFlow>();
    flows.add<AchievementFlow>();
    flows.add<MailFlow>();
    flows.add<RankingFlow>();
    flows.add<LordshipFlow>();
    offerMedalViews();
    flows.add<ManualFlow>();
    flows.add<RedeemCodeFlow>();
    flows.add<SignInFlow>();
    flows.add<PraiseFlow>();
    flows.add<GuideFlow>();
    flows.add<TrainingFlow>();
    // The lobby reopens each of these screens when a lost game's suggestion leaves for it.
    GuideCard::offered() = {GuideCard::Kind::Academy, GuideCard::Kind::Manual,
                            GuideCard::Kind::SpecialCards};
}

} // namespace

// Has to run before the first scene is requested, because the launch code calls the router's login
// factory right after it.
void wireGame() {
    wireConnection();
    wireScenes();
    wireLobby();
    BattleShop::install();
    installManualPages();
    // The function itself is handed over, not its result, so no rule page is built at this point.
    GameScene::setRulePageFactory(createRuleMenu);
}

} // namespace grumbleton
