#include "widgets/ActivityTip.h"

#include <chrono>
#include <string_view>

#include "data/GameConfigDataManage.h"
#include "data/ShopTable.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

void replaceFirst(std::string& text, std::string_view placeholder, unsigned number) {
    if (const std::size_t place = text.find(placeholder); place != std::string::npos) {
        text.replace(place, placeholder.size(), std::to_string(number));
    }
}

void fillDate(std::string& text, const std::string& prefix, std::int64_t time) {
    using namespace std::chrono;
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

    ShowTipInfo row(activity->GameActivityTitle, activity->GameActivityDescribe + "\\n \\n" + dates,
                    "ui_icon_mode_event.png");
    row.setIcoScale(1.5F);
    row.setSubtitleTitle(activity->GameActivitySubtitle);
    return GameUiTip::createCustomizeTip(activity->GameActivityMainTitle, "", {row});
}

} // namespace grumbleton
