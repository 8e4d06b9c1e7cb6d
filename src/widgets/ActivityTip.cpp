/*
 * Finds a mode's event in the shop table and turns its record into a tip with one row, with the
 * start and end days of the matching offer filled into the time text. The tip is built in
 * createActivityTip; replaceActivityTip adds the handling of the earlier tip, which it reaches
 * through the caller's weak reference. The seal is independent of both: it only passes holding and
 * letting go on to the callbacks it is given.
 */
#include "widgets/ActivityTip.h"

#include <chrono>
#include <string_view>
#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/ShopTable.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

constexpr int kActivityTipZ = 0xffff;

// Only the first occurrence changes, and a text without the placeholder stays as it is. The number
// gets no leading zero: March becomes "3", not "03".
void replaceFirst(std::string& text, std::string_view placeholder, unsigned number) {
    if (const std::size_t place = text.find(placeholder); place != std::string::npos) {
        text.replace(place, placeholder.size(), std::to_string(number));
    }
}

void fillDate(std::string& text, const std::string& prefix, std::int64_t time) {
    using namespace std::chrono;
    // Rounds down to whole days: 86399 still gives 1 January 1970, 86400 gives 2 January.
    const year_month_day date{floor<days>(sys_seconds{seconds{time}})};
    replaceFirst(text, prefix + "_mm", static_cast<unsigned>(date.month()));
    replaceFirst(text, prefix + "_dd", static_cast<unsigned>(date.day()));
}

} // namespace

std::string fillActivityDates(std::string text, std::int64_t start, std::int64_t end) {
    fillDate(text, "start", start);
    fillDate(text, "end", end);
    return text;
}

GameUiTip* createActivityTip(FirstChargeCommodityEnum mode) {
    const ShopTable& shop = gameData().shop();
    const GameActivityDescribeInfo* activity =
        shop.getSingleGameActivityDescribeInfoByActivityID(static_cast<int>(mode));
    if (activity == nullptr) {
        return nullptr;
    }
    const GameFirstChargeLocalDetailInfo offer =
        shop.getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(mode, 0);
    const std::string dates =
        fillActivityDates(activity->GameActivityTimeDescribe, offer.FirstChargeCommodityStartTime,
                          offer.FirstChargeCommodityEndTime);

    // The separator holds a backslash and the letter n, not real line breaks, so whatever draws
    // the text has to turn them into breaks.
    ShowTipInfo row(activity->GameActivityTitle, activity->GameActivityDescribe + "\\n \\n" + dates,
                    "ui_icon_mode_event.png");
    row.setIcoScale(1.5F);
    row.setSubtitleTitle(activity->GameActivitySubtitle);
    return GameUiTip::createCustomizeTip(activity->GameActivityMainTitle, "", {row});
}

void replaceActivityTip(Node* host, WeakRef<GameUiTip>& shown, FirstChargeCommodityEnum mode,
                        Point position) {
    // Comes before the lookup, so the old tip goes even when createActivityTip returns null.
    removeAndForget(shown);
    if (GameUiTip* tip = createActivityTip(mode)) {
        tip->allowLayout(engine::LayoutLicence::Overlap, "a held tip stands over the screen");
        shown = host->addChildAt(tip, position, kActivityTipZ);
    }
}

GameBtnSpriteEffect* addActivitySeal(Node* parent, const ActivitySealPlace& place,
                                     NodeCallback show, NodeCallback hide) {
    burstParticles(parent, "ui_partical_daily_icon_01.plist", place.at, place.z,
                   place.sparkleScale);
    auto* seal =
        GameBtnSpriteEffect::create("ui_icon_mode_event.png", "", false, place.priority, true);
    seal->setHoldForTip(std::move(show), std::move(hide));
    return addNode(parent, seal, place.at, {.scale = 1.2F, .z = place.z});
}

} // namespace grumbleton
