/*
 * Keeps one shared list of flow factories, one per type, and runs them all afresh for each lobby.
 */
#include "lobby/LobbyFlow.h"

#include <algorithm>

#include "base/Singleton.h"

namespace grumbleton {

LobbyFlows& LobbyFlows::shared() {
    return *Singleton<LobbyFlows>::getInstance();
}

void LobbyFlows::add(std::type_index type, Factory make) {
    if (std::ranges::find(entries_, type, &Entry::type) == entries_.end()) {
        entries_.push_back({type, std::move(make)});
    }
}

std::vector<std::unique_ptr<LobbyFlow>> LobbyFlows::makeFor(MainMenuScene& lobby) const {
    std::vector<std::unique_ptr<LobbyFlow>> flows;
    for (const Entry& entry : entries_) {
        // The flow's constructor runs here, before the caller has any of the list.
        flows.push_back(entry.make(lobby));
    }
    return flows;
}

} // namespace grumbleton
