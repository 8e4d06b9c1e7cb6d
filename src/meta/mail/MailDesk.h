#pragma once

#include <cstdint>
#include <optional>

#include "foundation/Engine.h"
#include "model/MailRecords.h"

namespace grumbleton {

class GameEmailBoxLayer;
class GameSpecifiedEmailDetailInfoLayer;
class MainMenuScene;
class NoticeObservers;
struct ClientGotCurrentMailBoxAllEmailInfoResponse;
struct ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse;
struct ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse;

/// The lobby's side of the mail: fetches the list and opens the box, opens a mail, takes its
/// attachments into the profile. A reply that comes after its dialog closed changes only the data.
class MailDesk : public Trackable {
public:
    /// Borrows both; the observers must end before the desk does.
    MailDesk(MainMenuScene& lobby, NoticeObservers& notices);

    /// The mail button.
    void onResponseGameEmailBoxBtnClickedEndEvent();
    bool onSendClientGotCurrentMailBoxAllEmailInfoRequestEvent();

    /// Null while closed.
    GameEmailBoxLayer* getBox() const { return box_; }
    GameSpecifiedEmailDetailInfoLayer* getDetail() const { return detail_; }

private:
    void onReceiveClientGotCurrentMailBoxAllEmailInfoEvent(
        const ClientGotCurrentMailBoxAllEmailInfoResponse& reply);
    void showGameEmailBoxLayer(ArrayList<ServerSingleEmailSummaryInfo> summaries);
    void onResponseGameEmailBoxLayerCloseBtnClickedEndEvent();

    void onResponseGameEmailBoxReadSpecifiedNoticeInfoEmailBtnClickedEndEvent(Node* row);
    void onResponseGameEmailBoxReadSpecifiedRewardInfoEmailBtnClickedEndEvent(Node* row);
    void onSendClientGotCurrentMailBoxAllSpecifiedEmailInfoRequestEvent(std::uint32_t mailID);
    void onResponseClientGotCurrentMailBoxAllSpecifiedEmailInfoEvent(
        const ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse& reply);
    void showGameEmailBoxSpecifiedEmailDetailInfo(const ServerSingleEmailDetailInfo& detail);
    void onResponseGameSpecifiedEmailDetailInfoLayerCloseBtnClickedEndEvent();

    void onResponseGameEmailBoxReceiveRewardBtnClickedEndEvent();
    void onResponseClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoEvent(
        const ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse& reply);
    void deleteGameSpecifiedEmailDetailInfoLayerSubCommitRewardBtnSprite();
    /// The boosts taken from a mail join those of the portrait block, each with its icon.
    void showBoostsOnThePortraitBlock(const ServerSingleEmailDetailInfo& taken);
    void refreshMailBadge();

    MainMenuScene& lobby_;
    WeakRef<GameEmailBoxLayer> box_;
    WeakRef<GameSpecifiedEmailDetailInfoLayer> detail_;
    std::uint32_t mailBeingRead_ = 0;
    /// The mail whose attachments were asked for, as it was opened.
    std::optional<ServerSingleEmailDetailInfo> taking_;
    bool listAwaited_ = false;
    bool mailAwaited_ = false;
};

} // namespace grumbleton
