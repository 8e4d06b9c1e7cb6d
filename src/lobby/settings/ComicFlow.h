#pragma once

#include "app/loading/ResourceLoader.h"
#include "lobby/LobbyFlow.h"

namespace grumbleton {

/// Plays the opening comic again, over the lobby.
class ComicFlow : public LobbyFlow {
public:
    explicit ComicFlow(MainMenuScene& lobby);

private:
    void onAboutClickBaseScene();
    void showCGDisplayLayer();
    void onResponseCGClickEndEvent();
    void callCGClose(Node* curtain);

    /// Not the lobby's, so that only the comic's files are dropped afterwards.
    ResourceLoader loader_;
    WeakRef<Node> comic_;
};

} // namespace grumbleton
