/*
 * Shows what comes before the lobby: splash pictures, update bar, announcement, login buttons,
 * e-mail panels, loading screens and the choice of a nickname. Most login screens share a helper
 * that puts the login layer on a scene stripped of its splash, and the panel screens go on from
 * there by tapping one of the links. The loading screens first choose their kind and then build
 * the layer from the material that gameData names.
 */
#include "app/SceneRouter.h"
#include "app/dialogs/GamePlayerNickNameLayer.h"
#include "app/loading/LoadingLayer.h"
#include "app/login/EmailPanels.h"
#include "app/login/LandedLayer.h"
#include "app/login/LandedScene.h"
#include "app/update/UpdateProgressBar.h"
#include "data/GameConfigDataManage.h"
#include "gallery/Gallery.h"

namespace grumbleton {
namespace {

/// The login layer by itself, so that nothing asks a server.
LandedLayer* showLoginLayer(Harness& stage) {
    auto* scene = stage.runScene(LandedScene::create(true));
    // The splash is taken off by its tag, since it would otherwise play over the login layer.
    scene->removeChildByTag(BaseScene::kSplashTag);
    return stage.add(LandedLayer::create(*scene));
}

// A negative index stops at the login buttons. From 0 on, it picks one of the small links, and the
// panels are returned after the tap has had 0.6 seconds to open one.
EmailPanels* showPanel(Harness& stage, int linkIndex) {
    LandedLayer* layer = showLoginLayer(stage);
    layer->createLandedLayerBtnSprite();
    stage.wait(0.6F);
    if (linkIndex >= 0) {
        std::vector<Sprite*> links = stage.findAll<Sprite>();
        // The links have no names of their own, so they are known by their shared picture. The
        // order in which findAll returns them decides the index: 0 registers, 1 changes and 2
        // retrieves a password.
        std::erase_if(links, [](const Sprite* sprite) {
            return sprite->getPictureName() != "ui_button_login_other.png";
        });
        // An index beyond the links found makes at() throw, so a missing link stops the screen
        // instead of tapping elsewhere.
        stage.tap(links.at(linkIndex));
        stage.wait(0.6F);
    }
    return layer->getEmailPanels();
}

LoadingLayer* showLoadingScreen(Harness& stage) {
    return stage.add(LoadingLayer::create(gameData().getLoadingLayerInitializeNeedAllMaterial()));
}

const GalleryScreen kSplashGame("splash-game", [](Harness& stage) {
    stage.runScene(LandedScene::create(true));
    stage.wait(1.5F);
});

const GalleryScreen kSplashMaker("splash-maker", [](Harness& stage) {
    // The same scene as for the splash before, but left running four seconds longer, until the
    // second picture has taken over.
    stage.runScene(LandedScene::create(true));
    stage.wait(5.5F);
});

const GalleryScreen kUpdate("login-update", [](Harness& stage) {
    showLoginLayer(stage)->addChild(UpdateProgressBar::create())->showProgress(62, 4'250'000);
});

const GalleryScreen kAnnouncement("login-announcement", [](Harness& stage) {
    showLoginLayer(stage)->showGameAnnouncementDetailInfoLayer();
    stage.wait(0.5F);
});

const GalleryScreen kTouch("login-touch", [](Harness& stage) {
    showLoginLayer(stage)->showGameTouchInterfaceLayer();
    stage.wait(2.3F);
});

const GalleryScreen kButtons("login-buttons", [](Harness& stage) { showPanel(stage, -1); });

const GalleryScreen kRegister("login-register", [](Harness& stage) {
    EmailPanels* panels = showPanel(stage, 0);
    panels->getEditBox(EmailLoginEditBoxTypeEnum::RegisterAddress)->setText("ragna@example.org");
    panels->getEditBox(EmailLoginEditBoxTypeEnum::RegisterPassword)->setText("ale");
    // Text set from code is followed by a direct call of the check, so that the three-letter
    // password brings up its error.
    panels->handleEditBoxContentInfoGrammaticalErrorsStatus(
        EmailLoginEditBoxTypeEnum::RegisterPassword);
});

const GalleryScreen kChange("login-change", [](Harness& stage) { showPanel(stage, 1); });

const GalleryScreen kRetrieve("login-retrieve", [](Harness& stage) {
    // The three seconds let the countdown run on from its first value.
    showPanel(stage, 2)->showFindPasswordSucceedCurrentLayerCountdownLabel();
    stage.wait(3);
});

const GalleryScreen kLoadingPlain("loading-plain", [](Harness& stage) {
    usePlainLoadingScreen();
    showLoadingScreen(stage);
});

const GalleryScreen kLoadingHero("loading-hero", [](Harness& stage) {
    // The kind of screen is chosen first, because showLoadingScreen asks gameData for the material
    // as it builds the layer.
    useHeroLoadingScreen(19);
    showLoadingScreen(stage)->showClickScreenContinueLableWhenLoadingFinish();
    stage.wait(2.3F);
});

const GalleryScreen kNickname("nickname", [](Harness& stage) {
    stage.add(GamePlayerNickNameLayer::create());
    // The tap gives the edit box the focus; without it the typed text would have nowhere to go.
    stage.tap(stage.find<EditBox>());
    stage.type("Ragna!");
    stage.tap(stage.findByPicture("ui_button_shop_PopUpBox_buy_gold.png"));
    stage.wait(0.3F);
});

} // namespace
} // namespace grumbleton
