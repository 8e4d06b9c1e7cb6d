#pragma once

#include "net/GameSetupMessages.h"
#include "net/SettlementMessages.h"

namespace grumbleton::server {

/// Whether the message ends a hosted game: the settlement of any of its kinds.
inline bool isGameEnd(const TelegramBase& message) {
    switch (message.getTeleType()) {
    case TELE_DETAIL_TYPE::GamePVPStandardModeOverResponse:
    case TELE_DETAIL_TYPE::ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse:
    case TELE_DETAIL_TYPE::ServerNoticeClientPVPStandard1V1RankModeGameOverResponse:
    case TELE_DETAIL_TYPE::GamePVPCustomModeOverResponse:
        return true;
    default:
        return false;
    }
}

} // namespace grumbleton::server
