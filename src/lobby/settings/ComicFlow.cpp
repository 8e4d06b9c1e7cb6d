/*
 * Runs the comic as a chain of callbacks: the lobby's entry starts a load behind the waiting
 * layer, the finished load puts up the comic, the comic's close callback drops a curtain, and the
 * curtain's callback clears everything away.
 */
#include "lobby/settings/ComicFlow.h"

#include "app/comic/CGDisplayLayer.h"
#include "foundation/Build.h"
#include "lobby/MainMenuScene.h"

namespace grumbleton {
namespace {

constexpr int kComicTag = 1011;
constexpr int kFaderTag = 1012;
constexpr int kFaderZ = 100010;

} // namespace

ComicFlow::ComicFlow(MainMenuScene& lobby) : LobbyFlow(lobby), loader_(*lobby.getCommonUILayer()) {
    lobby.offer(LobbyEntry::OpeningComic, {this, &ComicFlow::onAboutClickBaseScene});
}

void ComicFlow::onAboutClickBaseScene() {
    lobby().showGameNetworkWaittingLayer();
    loader_.start(LoadList::ofOpeningComic(), {this, &ComicFlow::showCGDisplayLayer});
}

void ComicFlow::showCGDisplayLayer() {
    lobby().deleteGameNetworkWaittingLayer();
    auto* comic = CGDisplayLayer::create();
    comic->registCloseCurrentLayerDelegate({this, &ComicFlow::onResponseCGClickEndEvent});
    comic_ = lobby().addChild(comic, kPopupZ, kComicTag);
}

void ComicFlow::onResponseCGClickEndEvent() {
    dropCurtain(&lobby(), {this, &ComicFlow::callCGClose}, kFaderTag)->setZOrder(kFaderZ);
}

void ComicFlow::callCGClose(Node* curtain) {
    // The comic leaves the scene before its files are unloaded, so that no node here still shows
    // them. Only then is the lobby's music started again.
    removeAndForget(comic_);
    curtain->removeFromParent();
    loader_.unloadAll();
    audio().ExtPlayBackgroundMusic(MainMenuScene::kMusic, true);
}

} // namespace grumbleton
