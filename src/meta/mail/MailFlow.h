#pragma once

#include "lobby/LobbyFlow.h"
#include "meta/mail/MailDesk.h"

namespace grumbleton {

/// The top bar's mail button, which opens the mail box (MailDesk.h). Its badge follows the news of
/// new mail.
class MailFlow : public LobbyFlow {
public:
    explicit MailFlow(MainMenuScene& lobby);

    MailDesk& desk() { return desk_; }

private:
    MailDesk desk_;
};

} // namespace grumbleton
