#pragma once

#include <string>

#include "base/ArrayList.h"
#include "data/StoryTable.h"
#include "foundation/Engine.h"
#include "lobby/LobbySign.h"
#include "model/StatisticsRecords.h"

namespace grumbleton {

/// Whether a mode can be entered, and if not, why.
enum class ModeAccess { Open, NeedsStars, NotOffered };

/// "75.0%" over the first two records; empty without a win.
std::string winRateText(const ArrayList<GameWinRataInfo>& records);

/// The board that slides out from behind the carousel's front button: the mode's name with the
/// player's figures, or with what keeps the mode locked.
class ModeBanner : public Sprite {
public:
    CREATABLE(ModeBanner);
    /// `number` counts the carousel's buttons from 1; `mode` is the one whose stars unlock it.
    ModeBanner(RPGUnlockGameModeEnum mode, std::function<ModeSummary()> summary, int number,
               ModeAccess access);
    bool init() override;

    bool isOut() const { return isOut_; }
    /// Puts it out of sight, to the left of its clipping window.
    void tuckAway();
    /// Each does nothing when the banner is already so.
    void slideOut();
    void fadeAway();

    /// Reads the figures from the profile again.
    void refresh();

private:
    void createLockAndUnlockState();
    ModeSummary summary() const;
    void addFigure(const ModeFigure& figure);
    void createTopRankAndTopScoreLabel(const ModeSummary& summary);
    void addBest(int titleEntry, std::uint32_t value);
    void addRank(std::uint32_t rank);
    void createNeedStarUnlockLabel();

    RPGUnlockGameModeEnum mode_;
    std::function<ModeSummary()> summary_;
    int number_;
    ModeAccess access_;
    WeakRef<Node> details_;
    bool isOut_ = false;
};

} // namespace grumbleton
