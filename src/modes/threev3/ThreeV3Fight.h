#pragma once

#include <cstdint>
#include <optional>

#include "model/TableEnums.h"

namespace grumbleton {

class GameConfigDataManage;
struct ClientAsynchronous3V3SGameOverInfoRequest;
struct ClientAsynchronous3V3SGameOverInfoResponse;

/// How a 3v3 fight ends, as its battle scene tells the server. The fight ends once: by the game,
/// or by the time limit of the table's countdown or of the server's notice, whichever comes first.
/// Whatever ends it after that changes nothing and is not reported again.
class ThreeV3Fight {
public:
    /// The report of the end, or nothing when the fight has ended already.
    std::optional<ClientAsynchronous3V3SGameOverInfoRequest> onGameOver(bool won);
    std::optional<ClientAsynchronous3V3SGameOverInfoRequest> onTimeLimit();
    /// The report of a fight that is left before its end; nothing when it has ended.
    std::optional<ClientAsynchronous3V3SGameOverInfoRequest> onLeft() const;

    bool isFinished() const { return isFinished_; }
    /// Won, Lost, or Abandoned for the time limit.
    ReportedResult result() const { return result_; }

    /// Writes a successful settlement into the profile: the credit and the best one, the heroes'
    /// levels, the lordship, gold and diamonds, and the mode's reward hero once the credit earns
    /// it. True when that hero came with this settlement.
    static bool applySettlement(const ClientAsynchronous3V3SGameOverInfoResponse& settlement,
                                GameConfigDataManage& data);

private:
    ClientAsynchronous3V3SGameOverInfoRequest end(ReportedResult result);

    bool isFinished_ = false;
    ReportedResult result_ = ReportedResult::Abandoned;
};

} // namespace grumbleton
