#pragma once

#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class GameBtnSpriteEffect;
class GameUiTip;

/// Puts the months and days (UTC) of two times, in seconds since 1970, in place of the first
/// "start_mm", "start_dd", "end_mm" and "end_dd" of the text.
std::string fillActivityDates(std::string text, std::int64_t start, std::int64_t end);

/// The tip about a mode's event; null when the tables do not describe one.
GameUiTip* createActivityTip(FirstChargeCommodityEnum mode);

/// Shows the tip about `mode`'s event on `host` at `position`, over everything, in place of the one
/// that `shown` holds; only takes that one away when the tables describe no event.
void replaceActivityTip(Node* host, WeakRef<GameUiTip>& shown, FirstChargeCommodityEnum mode,
                        Point position);

/// Where an event's seal stands, and how large its sparkle bursts.
struct ActivitySealPlace {
    Point at;
    int z = 0;
    int priority = 0;
    float sparkleScale = 0;
};

/// The seal of a mode's event on `parent`: the event's button, 1.2 times its size, over a burst of
/// the daily sparkle. Holding it calls `show`, letting go `hide`.
GameBtnSpriteEffect* addActivitySeal(Node* parent, const ActivitySealPlace& place,
                                     NodeCallback show, NodeCallback hide);

} // namespace grumbleton
