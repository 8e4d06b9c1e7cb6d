/*
 * Holds one constant table that tells, for a message type, who sends it, the name of its notice
 * and how to create an empty message of it. Small helpers build the rows at compile time from the
 * message classes, so most rows take their type from the class itself. The table is sorted by
 * type, which a static assertion enforces, and findCatalogueEntry depends on that order for its
 * binary search. Callers get the full table as a span or a single row by type. A row without a
 * creating function only names a notice.
 */
#include "net/Catalogue.h"

#include <algorithm>

#include "net/AcademyMessages.h"
#include "net/AccountMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/DojoMessages.h"
#include "net/GameEventMessages.h"
#include "net/GameRequests.h"
#include "net/GameSetupMessages.h"
#include "net/LocalMessages.h"
#include "net/MailMessages.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "net/RankingMessages.h"
#include "net/RoomMessages.h"
#include "net/SettlementMessages.h"
#include "net/ShopMessages.h"
#include "net/StoryMessages.h"
#include "net/TowerMessages.h"
#include "net/TrainingMessages.h"

namespace grumbleton {

namespace {

// Builds the row for a message class. The class must have kType and a default constructor and must
// derive from TelegramBase, or the table does not compile. Because the type is read from the
// class, a row cannot pair a class with another class's number. The sender is left to the three
// wrappers below, so that each line of the table shows the direction by the wrapper's name.
template <class Message>
constexpr CatalogueEntry row(Sender sender, std::string_view noticeName) {
    // The lambda captures nothing, so it converts to a plain function pointer, which a constexpr
    // table can hold. Its return type is spelled out because make_unique returns a pointer to
    // Message, and without it the lambda would have a different signature for each class and would
    // not fit a function returning a TelegramBase pointer. Each call creates a new message, and
    // the caller owns it.
    return {Message::kType, sender, noticeName,
            []() -> std::unique_ptr<TelegramBase> { return std::make_unique<Message>(); }};
}

// A row for a message that the client sends. The notice name may be left out, and most requests do
// so. A few have one, such as CurrentPlayerSelectOtherPlayerCardRequest, so code that walks the
// table cannot take a name as the sign of a message from the server; it has to look at the sender.
template <class Message>
constexpr CatalogueEntry request(std::string_view noticeName = {}) {
    return row<Message>(Sender::Client, noticeName);
}

// A row for a message that comes from the server. Choose the helper by who sends the message and
// not by the class's name: LocalServerNoticeClientExcuteOperate is listed with this one, while
// LocalServerNoticeClientRPGGameOverResponse is listed with local. The name may be left out here
// as well, as for SendLobbyModeResponse, and the row then holds an empty name.
template <class Message>
constexpr CatalogueEntry fromServer(std::string_view noticeName = {}) {
    return row<Message>(Sender::Server, noticeName);
}

// A row for a message that neither side sends over the connection, such as the end of a story or
// AI training game. Unlike the rows of nameOnly, which have the same sender, it has a class and
// can create its message. The notice name has no default here, so forgetting it is a compile
// error.
template <class Message>
constexpr CatalogueEntry local(std::string_view noticeName) {
    return row<Message>(Sender::Nobody, noticeName);
}

// A row for a type that has a notice but no message class, such as ClientDisconnected. The type is
// passed in directly, because there is no class to read it from, and it must still fit the
// ascending order of the table.
constexpr CatalogueEntry nameOnly(TELE_DETAIL_TYPE type, std::string_view noticeName) {
    // The creating function is null, so whoever creates messages from the table must test it
    // before the call. A row that was found is not yet a row that can create something, and the
    // sender does not tell them apart either: the rows of local have Nobody too, but with a
    // function.
    return {type, Sender::Nobody, noticeName, nullptr};
}

// AdvanceMeterResponse has no class of its own. It uses the class of the mail reward reply, which
// also has its own row under its own type. The row template cannot express this, since it would
// take kType from the class and produce a second row for the mail type. The table therefore spells
// this row out in full and names this function as its creator.
std::unique_ptr<TelegramBase> createAdvanceMeterResponse() {
    // The type is handed to the constructor so that the new message reports AdvanceMeterResponse.
    // The default constructor, which the mail reply's own row uses, is not given that type.
    return std::make_unique<ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse>(
        TELE_DETAIL_TYPE::AdvanceMeterResponse);
}

// Each notice name stays in one line, however long, so that a search finds it.
// clang-format off
constexpr CatalogueEntry kCatalogue[] = {
    request<LoginDeviceTeleRequest>(),
    fromServer<LoginDeviceTeleResponse>("NOTICE_ONLOGINED"),
    request<LoginAccountTeleRequest>(),
    fromServer<LoginAccountTeleReponse>(),
    request<RegisterAccountInfoTeleRequest>("NOTICE_LOGIN_ACCOUNT"),
    fromServer<RegisterAccountInfoTeleResponse>("NOTICE_REGISTER_ACCOUNT"),
    request<RegistRoleInfoTeleRequest>(),
    fromServer<RegistRoleInfoTeleResponse>("NOTICE_REGISTER_ROLE_INFO"),
    request<GetAccountInfoTeleRequest>(),
    fromServer<GetAccountInfoTeleResponse>("NOTICE_GET_ACCOUNT_INFO"),
    fromServer<GetNoticeInfoResponse>("NOTICE_GET_NOTICE"),
    request<GetAchievementRewardTeleRequest>(),
    fromServer<GetAchievementRewardTeleResponse>("NOTICE_GET_ACHIEVEMENT_REWARD"),
    request<GetAchievementInfoTeleRequest>(),
    fromServer<GetAchievementInfoTeleResponse>("NOTICE_GET_ACHIEVEMENT_INFO"),
    request<GetPlayerStatusTeleRequest>(),
    fromServer<GetPlayerStatusTeleResponse>("NOTICE_GET_PLAYER_STATUS_RESPONSE"),
    fromServer<GetplayerPortaintsResponse>("NOTICE_GET_PLAYER_PORTAINTS"),
    request<SetPlayerPortaintRequest>(),
    fromServer<SetPlayerPortaintResponse>("NOTICE_SET_PLAYER_PORTAINT"),
    nameOnly(TELE_DETAIL_TYPE::OtherPlayerStatusResponse, "NOTICE_GET_OTHERPLAYER_STATUS"),
    fromServer<SendLobbyModeResponse>(),
    request<QuickJoinRoomRequest>(),
    fromServer<QuickJoinRoomResponse>("NOTICE_QUICK_JOIN_ROOM"),
    request<ChangeRoomPropertyRequest>(),
    fromServer<ChangeRoomPropertyResponse>("NOTICE_CHANGE_ROOM_PROPERTY"),
    request<KickPlayerRequest>(),
    fromServer<KickPlayerResponse>("NOTICE_KICK_PLAYER"),
    request<PlayerExitFromRoomRequest>(),
    fromServer<PlayerExitFromRoomResponse>("NOTICE_EXIT_FROM_ROOM"),
    request<StartGaneFromRoomRequest>(),
    fromServer<StartGaneFromRoomResponse>("NOTICE_STARTGAME_FROM_ROOM"),
    request<ReadyInRoomRequest>(),
    fromServer<ReadyInRoomResponse>("NOTICE_READY_IN_ROOM"),
    request<ChangeSeatStatusRepuest>(),
    fromServer<ChangeSeatStatusResponse>("NOTICE_CHANGE_SEAT_STATUS"),
    fromServer<GetProductInfoResponse>("NOTICE_GET_PRODUCT_INFO"),
    request<BuyProductRequest>(),
    fromServer<BuyProductResponse>("NOTICE_BUY_PRODUCT_RESPONSE"),
    fromServer<GetNoBoughtHeroListResponse>("NOTICE_GET_NO_BOUGHT_HEROLIST_RESPONSE"),
    request<SetHeroSkinRequest>(),
    fromServer<SetHeroSkinResponse>("NOTICE_SET_HERO_SKIN_RESPONSE"),
    request<GameSelectHeroRequest>(),
    request<GameSelectRageAbilityRequest>(),
    request<GamePlayCardRepuest>(),
    fromServer<GameStartGotResponse>("NOTICE_GAME_STARTED_GOT"),
    fromServer<GameRolesGotResponse>("NOTICE_GAME_ROLES_GOT"),
    fromServer<GameHerosGotResponse>("NOTICE_GAME_HEROS_GOT"),
    fromServer<GameBossSelectedHeroGotResponse>("NOTICE_GAME_BOSS_SELECTED_HERO_GOT"),
    fromServer<GamePlayerSelectedHeroGotResponse>("NOTICE_GAME_OTHER_PLAYER_SELECTED_HERO_GOT"),
    fromServer<GameSelectRageAbilityGotResponse>("NOTICE_GAME_SELECT_RAGE_ABILITY_GOT"),
    fromServer<GamePVPStandardModeOverResponse>(
        "NOTICE_TELETYPE_PVP_STANDARD_MODE_GAME_OVER_RESPONSE"),
    fromServer<PlayerLevelUpResponse>("NOTICE_PLAYER_LEVEL_UP"),
    fromServer<JoinedRoomGotResponse>("NOTICE_JOINED_ROOM_GOT"),
    fromServer<RoomSeatStatusChangeGotResponse>("NOTICE_CHANGE_SEAT_STATUS_GOT"),
    fromServer<ReadyInRoomGotResponse>("NOTICE_READY_IN_ROOM_GOT"),
    fromServer<StartedGameFromRoomGotResponse>("NOTICE_STARTEDGAME_FROM_ROOM_GOT"),
    fromServer<SetedPlayerAsRoomerGotResponse>("NOTICE_SETTED_PLAYER_AS_ROOMER_GOT"),
    fromServer<PlayerExitedGotResponse>("NOTICE_PLAYER_EXITED_GOT"),
    fromServer<KickedPlayerGotResponse>("NOTICE_KICKED_PLAYER_GOT"),
    fromServer<RoomPropertyChangedGotResponse>("NOTICE_ROOM_PROPERTY_CHANGED_GOT"),
    fromServer<AchievementGotResponse>("NOTICE_ACHIEVEMENT_GOT"),
    fromServer<LevelUpdateGotResponse>("NOTICE_LEVEL_UPDATE_GOT"),
    fromServer<AllPlayerSelectedAbilityIDResponse>("NOTICE_OTHER_PLAYER_SELECTED_ABILITY_ID"),
    fromServer<AllPlayerDispatchedHandcardIDGotResponse>(
        "NOTICE_ALL_PLAYER_DISPATCHED_HANDCARD_ID_GOT"),
    fromServer<PlayerEnterCertainStageResponse>("NOTICE_PLAYER_ENTER_CERTAIN_STAGE"),
    fromServer<SelfPlayerGotCardIDResponse>("NOTICE_CURRENT_PLAYER_GOT_CARD_ID"),
    fromServer<OtherPlayerGotCardIDResponse>("NOTICE_OTHER_PLAYER_GOT_CARD_ID"),
    fromServer<SpecifiedPlayerJudgeCardGotResponse>("NOTICE_SPECIFIED_PLAYER_JUDGE_CARD_GOT"),
    fromServer<SpecifiedPlayerJudgeCardResultGotResponse>(
        "NOTICE_SPECIFIED_PLAYER_JUDGE_CARD_RESULT_GOT"),
    fromServer<GameSpecifiedPlayerDiscardCardIDGotResponse>(
        "NOTICE_SPECIFIED_PLAYER_DISCARD_CARD_ID_GOT"),
    fromServer<GameSpecifiedPlayerPlayCardResponse>("NOTICE_SPECIFIED_PLAYER_PLAY_CARD_GOT"),
    request<GamePlayDiscardCardIDRequest>(),
    request<PlayerReleaseAbilityRequest>(),
    fromServer<PlayerLoseBloodResponse>("NOTICE_PLAYER_LOSE_BLOOD"),
    fromServer<PlayerLoseAngerResponse>("NOTICE_PLAYER_LOSE_ANGER"),
    fromServer<PlayerEnterCertainStatusResponse>("NOTICE_PLAYER_ENTER_CERTAIN_STATUS"),
    request<PlayerTrusteeshipRequest>(),
    fromServer<GameSpecifiedPlayerReleaseAbilityGotResponse>(
        "NOTICE_BROADCARD_SPECIFIED_PLAYER_RELEASE_ABILITY"),
    request<PlayerChatSpecifiedInfoRequest>(),
    request<PlayerChatInputInfoRequest>(),
    fromServer<OtherPlayerChatSpecifiedInfoGotResponse>(
        "NOTICE_OTHER_PLAYER_CHAT_SPECIFIED_INFO_GOT"),
    fromServer<OtherPlayerChatInputInfoGotResponse>(
        "NOTICE_TELETYPE_OTHER_PLAYER_CHAT_RANDOM_INFO_GOT_INFO"),
    fromServer<NoticeSelfNeedPlayCardDetailTypeResponse>("NOTICE_SELF_NEED_PLAY_CARD_DETAIL_TYPE"),
    fromServer<NoticeSelfNeedPlayCardSuitResponse>("NOTICE_SELF_NEED_PLAY_CARD_SUIT"),
    fromServer<AskSelfWhetherUseSpecifiedAbilityResponse>(
        "NOTICE_ASK_SELF_WHETHER_USE_SPECIFIED_ABILITY"),
    fromServer<NoticeSelfDiscardSpecifiedNumCardResponse>(
        "NOTICE_NOTICE_SELF_DISCARD_SPECIFIED_NUM_CARD"),
    fromServer<NoticeSelfSelectOtherPlayerCardResponse>(
        "NOTICE_NOTICE_SELF_SELECT_OTHER_PLAYER_CARD"),
    request<CurrentPlayerSelectOtherPlayerCardRequest>(
        "NOTICE_CURRENT_PLAYER_SELECT_OTHER_PLAYER_CARD"),
    fromServer<BroadcardAGCanSelectCardListResponse>("NOTICE_BROADCARD_AG_CAN_SELECT_CARD_LIST"),
    fromServer<NoticePlayerCanSelectAGCardResponse>(
        "NOTICE_TELETYPE_NOTICE_PLAYER_CAN_SELECT_AG_CARD"),
    request<CurrentPlayerSelectedAGCardRequest>("NOTICE_CURRENT_PLAYER_SELECT_AG_CARD"),
    fromServer<BroadcardCertainPlayerSelectAGCardResponse>(
        "NOTICE_BROADCARD_CERTAIN_PLAYER_SELECT_AG_CARD"),
    fromServer<NoticeClientShuffleResponse>("NOTICE_NOTICE_CLIENT_SHUFFLE"),
    fromServer<NoticeClientClearCenterDeckResponse>("NOTICE_NOTICE_CLIENT_CLEAR_CENTER_DECK"),
    fromServer<BroadcardPlayerGotCardFromDiscardPileResponse>(
        "NOTICE_BROADCARD_PLAYER_GOT_CARD_FROM_DISCARD_PILE"),
    fromServer<BroadcardPlayerGotCardFromOtherPlayerResponse>(
        "NOTICE_BROADCARD_PLAYER_GOT_CARD_FROM_OTHER_PLAYER"),
    fromServer<NoticePlayerNeedPlayPeachCardResponse>(),
    fromServer<NoticePlayerNeedPlayBluffCardResponse>(),
    fromServer<NoticePlayerNeedPlayAGCardResponse>(),
    nameOnly(TELE_DETAIL_TYPE::ClientDisconnected, "NOTICE_CLIENT_DISCONNECTED_RESPONSE"),
    fromServer<GotRPGProgressInfoResponse>("NOTICE_GOT_RPG_PROGRESS_INFO_RESPONSE"),
    request<LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest>(),
    fromServer<LocalRPGProgressDataSynchronousNetworkRPGProgressDataResponse>(
        "NOTICE_LOCAL_RPG_DATA_SYNCHRONOUS_NETWORK_RPG_DATA_RESPONSE"),
    fromServer<BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse>(
        "NOTICE_TELETYPE_BROADCAST_BOTH_SIDE_CANDIDATE_HERO_LIST_WHEN_1V1_GAME_MODE"),
    fromServer<BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse>(
        "NOTICE_TELETYPE_BROADCAST_CERTAIN_PLAYER_NEED_SELECT_SEVERAL_HERO_FROM_SPECIFIED_HERO_LIST"),
    fromServer<BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse>(
        "NOTICE_TELETYPE_BROADCAST_CERTAIN_PLAYER_SELECTED_HERO_LIST_WHEN_1V1_GAME_MODE"),
    fromServer<ServerNoticeClientCertainContinuePhaseEndResponse>(
        "NOTICE_TELETYPE_SERVER_NOTICE_CLIENT_CERTAIN_CONTINUE_PHASE_END"),
    fromServer<ServerAskClientCertainPlayerSelectHeroResponse>(
        "NOTICE_TELETYPE_SERVER_ASK_CLIENT_CERTAIN_PLAYER_SELECT_HERO_RESPONSE"),
    local<LocalServerNoticeClientRPGGameOverResponse>(
        "NOTICE_TELETYPE_LOCAL_SERVER_NOTICE_CLIENT_RPG_GAME_OVER_RESPONSE"),
    local<LocalServerNoticeClientAITrainingGameOverResponse>(
        "NOTICE_TELETYPE_LOCAL_SERVER_NOTICE_CLIENT_AI_TRAINING_GAME_OVER_RESPONSE"),
    request<GamePlayerPlayCardWithPassivePlayCardPhaseRequest>(),
    request<GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest>(),
    request<GamePlayerSelectedCardNumberWhenServerAskPlayerRequest>(),
    request<GamePlayerSelectedHeroWhenServerAskPlayerRequest>(),
    request<GamePlayerPlaySelectedHandCardNumberWhenDiamondSwapCardRequest>(),
    request<GamePlayerReleasePassivePromptAbilityRequest>(),
    request<GamePlayerClickCancelButtonRequest>(),
    request<GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest>(),
    request<SendGotDailyTaskInfoRequest>(),
    fromServer<SendGotDailyTaskInfoResponse>("NOTICE_TELETYPE_SEND_GOT_DAILY_TASK_INFO_RESPONSE"),
    request<SendTaskCompleteInfoRepuest>(),
    fromServer<GotTaskCompleteInfoResponse>("NOTICE_TELETYPE_GOT_TASK_COMPLETE_INFO_RESPONSE"),
    request<ClientNoticeServerLoadingEndAndGameStartRequest>(),
    fromServer<GamePVP1V1RankModeOverResponse>(),
    request<ClientNoticeServerCurrentPlayerQuitGameRequest>(),
    fromServer<LocalServerNoticeClientExcuteBubbleDisplay>(
        "NOTICE_TELETYPE_LOCAL_SERVER_NOTICE_CLIENT_EXCUTE_BUBBLE_DISPLAY"),
    fromServer<LocalServerNoticeClientExcuteOperate>(
        "NOTICE_TELETYPE_LOCAL_SERVER_NOTICE_CLIENT_EXCUTE_OPERATE"),
    fromServer<LocalServerNoticeClientUnlockOrLockAllUI>(
        "NOTICE_TELETYPE_LOCAL_SERVER_NOTICE_CLIENT_UNLOCK_OR_LOCK_ALL_UI"),
    fromServer<ServerNoticeClientDailyTaskProgressInfoResponse>(
        "NOTICE_TELETYPE_SERVER_NOTICE_CLIENT_DAILY_TASK_PROGRESS_INFO_RESPONSE"),
    fromServer<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>(
        "NOTICE_TELETYPE_PVP_STANDARD_1V1_FREE_MODE_GAME_OVER_RESPONSE"),
    fromServer<GotServerPVP1V1RankModeCurrentLatestInfoResponse>(
        "NOTICE_TELETYPE_GOT_SERVER_PVP_1V1_RANK_MODE_CURRENT_LATEST_INFO_RESPONSE"),
    fromServer<GotServerPVP1V1RankModeCurrentAllRewardInfoResponse>(
        "NOTICE_TELETYPE_GOT_SERVER_PVP_1V1_RANK_MODE_CURRENT_ALL_REWARD_INFO_RESPONSE"),
    fromServer<ServerNoticeClientPVPStandard1V1RankModeGameOverResponse>(
        "NOTICE_TELETYPE_PVP_1V1_RANK_MODE_GAME_OVER_RESPONSE"),
    fromServer<GamePVP1V1RankModeBuyTicketInfoResponse>(
        "NOTICE_TELETYPE_PVP_1V1_RANK_MODE_BUY_TICKET_INFO_RESPONSE"),
    request<ClientNoticeServerMedalIsSetInfoRequest>(),
    fromServer<ClientNoticeServerMedalIsSetInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_NOTICE_SERVER_MEDAL_IS_SET_INFO_RESPONSE"),
    request<ClientNoticeServerSendRankInfoRequest>(),
    fromServer<GetRankInfoTaleResponse>("NOTICE_TELETYPE_CLIENT_NOTICE_RANK_INFO"),
    request<ClientNoticeServerSendRankSignalPlayerInfoRequest>(),
    fromServer<ClientNoticeServerSendRankSignalPlayerInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_NOTICE_RANK_SIGNAL_PLAYER_INFO"),
    request<ClientGotCurrentMailBoxAllEmailInfoRequest>(),
    fromServer<ClientGotCurrentMailBoxAllEmailInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_GOT_CURRENT_MAILBOX_ALL_E_MAIL_INFO"),
    request<ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest>(),
    fromServer<ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_GOT_CURRENT_MAILBOX_SPECIFIED_E_MAIL_INFO"),
    request<ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest>(),
    fromServer<ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_GOT_CURRENT_MAILBOX_SPECIFIED_E_MAIL_REWARD_INFO"),
    fromServer<ServerNoticeClientReceiveNewEmailInfoResponse>(
        "NOTICE_TELETYPE_SERVER_NOTICE_CLIENT_RECEIVE_NEW_E_MAIL_INFO"),
    {TELE_DETAIL_TYPE::AdvanceMeterResponse, Sender::Server,
        "NOTICE_TELETYPE_CLIENT_GOT_PVC_ADVANCE_METER_INFO",
        createAdvanceMeterResponse},
    fromServer<GotServerPlayerVIPLevelUpdateInfoResponse>(
        "NOTICE_TELETYPE_GOT_SERVER_PLAYER_VIP_LEVEL_UPDATE_INFO"),
    fromServer<ResourceUpdateResponse>("NOTICE_TELETYPE_CLIENT_GOT_PVC_RESOURCE_LIST"),
    fromServer<ClientReveiveRPGRewardResponse>("NOTICE_TELETYPE_CLIENT_RECEIVE_RPG_REWARD_INFO"),
    request<ClientBoughtSpecifiedCardRequest>(),
    fromServer<ClientBoughtSpecifiedCardResponse>(
        "NOTICE_TELETYPE_CLIENT_BOUGHT_SPECIFIED_CARD_INFO"),
    request<ClientJoinPVCPracticeDojoModeGameInfoRequest>(),
    fromServer<ClientJoinPVCPracticeDojoModeGameInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_JOIN_PVC_PRACTICE_DOJO_MODE_GAME_INFO"),
    request<ClientReceivePVCPracticeDojoModeGameWinInfoRequest>(),
    fromServer<ClientReceivePVCPracticeDojoModeGameWinInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_NOTICE_SERVER_PVC_PRACTICE_DOJO_MODE_GAME_WIN_INFO"),
    request<ClientReceivePVCPracticeDojoModeGameRewardInfoRequest>(),
    fromServer<ClientReceivePVCPracticeDojoModeGameRewardInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_RECEIVE_PVC_PRACTICE_DOJO_MODE_REWARD_INFO"),
    fromServer<ClientSendGeneralCardEnhanceInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_GENERAL_CARD_ENHANCE_INFO_RESPONSE"),
    fromServer<ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse>(
        "NOTICE_TELETYPE_BROADCAST_CERTAIN_PLAYER_GET_N_CARD_FROM_CERTAIN_PLACE_RESPONSE"),
    fromServer<BroadcardBuffListResponse>("NOTICE_TELETYPE_BROADCARD_GAME_BUFF_LIST_INFO"),
    request<ClientSendSurpluseHandCardListInfoRequest>(),
    fromServer<ServerSendClientSurplusedHandCardListInfoResponse>(
        "NOTICE_TELETYPE_SERVER_SEND_CLIENT_SURPLUSED_HAND_CARD_LIST_INFO"),
    fromServer<ClientSendServerGotRPGRewardInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_SERVER_GOT_RPG_REWARD_INFO"),
    fromServer<ServerSendClientLordShipLevelUpInfoResponse>(
        "NOTICE_TELETYPE_SERVER_SEND_CLIENT_LORD_SHIP_LEVEL_UP_INFO"),
    fromServer<ServerSendClientHeartbeatInfoResponse>(
        "NOTICE_TELETYPE_SERVER_SEND_CLIENT_HEARTBEAT_INFO"),
    fromServer<LocalServerSendClientVarezoGameOverInfoResponse>(
        "NOTICE_TELETYPE_LOCAL_SERVER_SEND_CLIENT_VAREZO_GAME_OVER_INFO"),
    request<ClientGotServerGameVarezoPlayerProgressInfoRequest>(),
    fromServer<ClientGotServerGameVarezoPlayerProgressInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ABANDOND_GAME_VAREZO_INFO_RESPONSE"),
    fromServer<ClientSendAbandonGameVarezoInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ABANDOND_GAME_VAREZO_INFO_RESPONSE"),
    request<ClientSendServerPlayerSelectedHeroListInfoRequest>(),
    fromServer<ClientSendServerPlayerSelectedHeroListInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_SERVER_PLAYER_SELECTED_HERO_LIST_INFO"),
    request<ClientSendServerPlayerSelectedHeroIDInfoRequest>(),
    fromServer<ClientSendServerPlayerSelectedHeroIDInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_SERVER_PLAYER_SELECTED_HERO_ID_INFO"),
    request<ClientSendServerRemoteVarezoGameOverInfoRequest>(),
    fromServer<ClientSendServerRemoteVarezoGameOverInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_REMOTE_SERVER_VAREZO_GAME_OVER_INFO"),
    fromServer<LocalServerNoticeClientVarezoOverNeedPlayCardListInfoResponse>(
        "NOTICE_TELETYPE_LOCAL_SERVER_NOTICE_CLIENT_VAREZO_GAME_OVER_NEED_PLAY_CARD_LIST_INFO"),
    fromServer<ServerSendClientHeroLevelUpInfoResponse>(
        "NOTICE_TELETYPE_SERVER_SEND_CLIENT_HERO_LEVEL_UP_INFO_RESPONSE"),
    request<ClientGotServerAcademyInfoRequest>(),
    fromServer<ClientGotServerAcademyInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_GOT_SERVER_ACADEMY_INFO"),
    request<ClientSendServerBookRoomUpgradeInfoRequest>(),
    fromServer<ClientSendServerBookRoomUpgradeInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_SERVER_BOOK_ROOM_UPGRADE_INFO"),
    request<ClientSendServerHeroStartReadBookInfoRequest>(),
    fromServer<ClientSendServerHeroStartReadBookInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_SERVER_HERO_START_READ_BOOK_INFO"),
    request<ClientSendServerHeroInstantlyFinishReadBookInfoRequest>(),
    fromServer<ClientSendServerHeroInstantlyFinishReadBookInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_SERVER_HERO_INSTANTLY_FINISH_READ_BOOK_INFO"),
    request<ClientSendServerGetFinishedReadBookHeroInfoRequest>(),
    fromServer<ClientSendServerGetFinishedReadBookHeroInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_SERVER_GET_FINISHED_READ_BOOK_HERO_INFO"),
    fromServer<ServerSendClientHeroFinishedReadBookResponse>(
        "NOTICE_TELETYPE_SERVER_SEND_CLIENT_HERO_FINISHED_READ_BOOK_INFO"),
    fromServer<ServerSendClientBookRoomUpgradedResponse>(
        "NOTICE_TELETYPE_SERVER_SEND_CLIEET_BOOK_ROOM_UPGRADE_INFO"),
    request<GotServerAsynchronous3V3ModeInfoRequest>(),
    fromServer<GotServerAsynchronous3V3ModeInfoResponse>(
        "NOTICE_TELETYPE_GOT_SERVER_ASYNCHRONOUS_3V3_MODE_INFO"),
    request<SendAsynchronous3V3ReplaceHeroRequest>(),
    fromServer<SendAsynchronous3V3ReplaceHeroResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ASYNCHRONOUS_3V3_REPLACE_HERO"),
    request<ClientAsynchronous3V3SearchOppenentInfoRequest>(),
    fromServer<ClientAsynchronous3V3SearchOppenentInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ASYNCHRONOUS_3V3_SEARCH_OPPONENT_INFO"),
    request<SendAsynchronous3V3GameStartInfoRequest>(),
    fromServer<SendAsynchronous3V3GameStartInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ASYNCHRONOUS_3V3_GAME_START_INFO"),
    request<ClientSendAsynchronous3V3GotFightRecordInfoRequest>(),
    fromServer<ClientSendAsynchronous3V3GotFightRecordInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ASYNCHRONOUS_3V3_GOT_FIGHT_RECORD_INFO"),
    request<ClientAsynchronous3V3SGameOverInfoRequest>(),
    fromServer<ClientAsynchronous3V3SGameOverInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ASYNCHRONOUS_3V3_GAME_OVER_INFO"),
    fromServer<ServerNoticeSelfBeAttackedInfoResponse>(
        "NOTICE_TELETYPE_SERVER_NOTICE_CLIENT_SELF_BE_ATTACKED_INFO"),
    fromServer<ServerNoticeClientAsynchronous3V3GameTimeOutInfoResponse>(
        "NOTICE_TELETYPE_SERVER_NOTICE_CLIENT_ASYNCHRONOUS_3V3_GAME_TIME_OUT_INFO"),
    fromServer<LocalServerNoticeClientAsynchronous3V3GameOverInfoResponse>(
        "NOTICE_TELETYPE_LOCAL_SERVER_NOTICE_CLIENT_ASYNCHRONOUS_3V3_GAME_OVER_INFO"),
    request<CurrentPlayerSelectedSpecifiedCardRequest>(),
    fromServer<CurrentPlayerSelectedSpecifiedCardResponse>(
        "NOTICE_TELETYPE_CURRENT_PLAYER_SELECT_SPECIFIED_CARD_INFO"),
    request<ClientUpdateSpecifiedTaskInfoRequest>(),
    fromServer<ClientUpdateSpecifiedTaskInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_UPDATE_SPECIFIED_TASK_INFO"),
    request<ClientSendGameVarezoHeroReliveInfoRequest>(),
    fromServer<ClientSendGameVarezoHeroReliveInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_VAREZO_HERO_RELIVE_INFO"),
    request<ClientSendBuySpecifiedHeroPropertyInfoRequest>(),
    fromServer<ClientSendBuySpecifiedHeroPropertyInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_BUY_SPECIFIED_HERO_PROPERTY_INFO"),
    request<ClientSendLordingFinishEnterGameInfoRequest>(),
    request<ClientSendGotGamePlayerInfoRequest>(),
    fromServer<ClientSendGotGamePlayerInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_GOT_GAME_PLAYER_INFO"),
    request<ClientSendGotGameRegisterInfoRequest>(),
    fromServer<ClientSendGotGameRegisterInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_GOT_GAME_REGISTER_INFO"),
    request<ClientSendGotGameRegisterRewardInfoRequest>(),
    fromServer<ClientSendGotGameRegisterRewardInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_GOT_GAME_REGISTER_REWARD_INFO"),
    request<ClientSendGotGameRedeemCodeRewardInfoRequest>(),
    fromServer<ClientSendGotGameRedeemCodeRewardInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_GOT_GAME_REDEEM_CODE_REWARD_INFO"),
    fromServer<GamePVPCustomModeOverResponse>(
        "NOTICE_TELETYPE_SERVER_NOTICE_CLIENT_PVP_CUSTOM_GAME_OVER_INFO"),
    fromServer<ServerAsynchronousUpdateClientPlayerCurrencyInfo>(
        "NOTICE_TELETYPE_SERVER_ASYNCHONOUS_UPDATE_CLIENT_PLAYER_CURRENCY_INFO"),
    fromServer<GamePlayerForcedOfflineResponse>("NOTICE_PLAYER_FORCED_OFFLINE"),
    request<ClientSendGotGameFirstChargeDetailInfoRequest>(),
    fromServer<ClientSendGotGameFirstChargeDetailInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_GOT_GAME_FIRST_CHARGE_DETAIL_INFO"),
    request<ClientSendStartVarezoGameInfoRequest>(),
    fromServer<ClientSendStartVarezoGameInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_START_VAREZO_GAME_INFO"),
    nameOnly(TELE_DETAIL_TYPE::PVEGameInfoResponse,
        "NOTICE_ TELETYPE_CLIENT_SEND_GOT_PVE_GAME_INFO"),
    request<ClientSendStartPVEGameInfoRequest>(),
    fromServer<ClientSendStartPVEGameInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_START_PVE_GAME_INFO"),
    request<ClientSendBuyGameEnergyInfoRequest>(),
    fromServer<ClientSendBuyGameEnergyInfoResponse>("NOTICE_TELETYPE_CLIENT_SEND_BUY_ENERGY_INFO"),
    request<ClientSendPlayerRegisterEmailLandInfoRequest>(),
    fromServer<ClientSendPlayerRegisterEmailLandInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_PLAYER_REGISTER_EMAIL_LAND_INFO"),
    request<ClientSendPlayerModifyEmailLandPasswordInfoRequest>(),
    fromServer<ClientSendPlayerModifyEmailLandPasswordInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_PLAYER_MODIFY_EMAIL_LAND_PASSWORD_INFO"),
    request<ClientSendPlayerRetrieveEmailLandPasswordInfoRequest>(),
    fromServer<ClientSendPlayerRetrieveEmailLandPasswordInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_PLAYER_RETRIEVE_EMAIL_LAND_PASSWORD_INFO"),
    fromServer<ServerPushPVPMultiPlayModeSetleAccountInfoResponse>(
        "NOTICE_TELETYPE_SERVER_PUSH_PVP_MULTIPLAY_MODE_SETTLE_ACCOUNT_INFO"),
    request<ClientSendAccelerationPropsConsumeInfoRequest>(),
    fromServer<ClientSendAccelerationPropsConsumeInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_ACCELERATION_PROPS_CONSUME_INFO"),
    request<ClientSendPraiseInfoRequest>(),
    fromServer<ClientSendPraiseInfoResponse>("NOTICE_TELETYPE_CLIENT_SEND_PRAISE_CONSUME_INFO"),
    request<ClientSendSynchronizeCurrentPlayerOperatingInfoRequest>(),
    request<ClientSendGotAITrainingRoadInfoRequest>(),
    fromServer<ClientSendGotAITrainingRoadInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_GOT_AI_TRAINING_ROAD_INFO"),
    request<ClientSendStartAITrainingGameInfoRequest>(),
    fromServer<ClientSendStartAITrainingGameInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_START_AI_TRAINING_GAME_INFO"),
    request<ClientSendAITrainingGameOverInfoRequest>(),
    fromServer<ClientSendAITrainingGameOverInfoResponse>(
        "NOTICE_TELETYPE_CLIENT_SEND_AI_TRAINING_GAME_OVER_INFO"),
};
// clang-format on

static_assert(std::ranges::adjacent_find(kCatalogue, std::ranges::greater_equal(),
                                         &CatalogueEntry::type) == std::end(kCatalogue),
              "The rows must be in ascending order of type");

} // namespace

// Gives read-only access to all rows, in ascending order of type. The table is a compile-time
// constant with static storage, so the span and pointers into it stay valid for the whole run, and
// it can be used even while other files initialise their static objects. A new message needs one
// row, placed by the value of its type and not simply at the end. The assertion above rejects a
// row out of order and also a repeated type, because it looks for a neighbour that is greater or
// equal: 5, 7, 7 fails just as 5, 7, 6 does. It does not compare notice names.
std::span<const CatalogueEntry> catalogue() {
    // The array converts to a span that takes its length from the array's type, so there is no
    // separate count to update when a row is added.
    return kCatalogue;
}

// Finds the row of a type, or returns null if the table has none, so test the result before using
// it. The pointer refers to the table itself and must not be deleted. A row that is found may
// still lack a creating function, as those made by nameOnly do, so code that creates a message has
// two things to check.
const CatalogueEntry* findCatalogueEntry(TELE_DETAIL_TYPE type) {
    // A binary search for the first row whose type is not less than the one wanted. The empty
    // braces stand for the default less-than comparison, and the last argument makes it compare
    // only the type of each row. This is right only while the rows are sorted; in an unsorted
    // table it could miss a row that is there, which is why the order is checked at compile time.
    const auto* found = std::ranges::lower_bound(kCatalogue, type, {}, &CatalogueEntry::type);
    // The search gives the place where the type would stand, not proof that it is there. With
    // types 3, 5 and 9, looking for 5 stops at 5, looking for 6 stops at 9 and is turned into null
    // by the comparison, and looking for 10 reaches the end. The end must be tested first, because
    // there is no row there to read a type from.
    return found != std::end(kCatalogue) && found->type == type ? found : nullptr;
}

} // namespace grumbleton
