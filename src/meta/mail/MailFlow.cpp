/*
 * Offers the lobby a mail entry whose press goes straight to the desk's button handler.
 */
#include "meta/mail/MailFlow.h"

#include "lobby/MainMenuScene.h"

namespace grumbleton {

MailFlow::MailFlow(MainMenuScene& lobby) : LobbyFlow(lobby), desk_(lobby, notices()) {
    lobby.offer(LobbyEntry::Mail,
                [this](Node*) { desk_.onResponseGameEmailBoxBtnClickedEndEvent(); });
}

} // namespace grumbleton
