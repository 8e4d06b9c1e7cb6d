// Every body here was written out by hand from the protocol, so a layout that is wrong in the same
// way in both directions does not pass.

#include <gtest/gtest.h>

#include <algorithm>

#include "net/AcademyMessages.h"
#include "net/AccountMessages.h"
#include "net/Asynchronous3V3Messages.h"
#include "net/Codec.h"
#include "net/DojoMessages.h"
#include "net/GameEventMessages.h"
#include "net/GameRequests.h"
#include "net/GameSetupMessages.h"
#include "net/Hex.h"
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

/// Checks that `message` is of that type and has that body, and that reading the body loses
/// nothing of it. Returns what was read.
template <class Message>
Message expectBody(int type, const Message& message, const std::string& hex) {
    // Many calls of this helper share one test, so the trace puts the type number into a failure
    // message.
    SCOPED_TRACE(testing::Message() << "type " << type);
    const Bytes body = fromHex(hex);
    EXPECT_EQ(static_cast<int>(message.getTeleType()), type);
    // Both sides pass through toHex, so the spacing and letter case of the expected text do not
    // matter, and a mismatch prints as readable bytes.
    EXPECT_EQ(toHex(message.make_data_stream_tosend().value()), toHex(body));
    Message read;
    EXPECT_TRUE(read.read_data_from_recvstream(body));
    // The round trip compares bytes and not fields. A field that the body leaves out gets lost
    // without a failure here, which is why some tests go on to check single fields of the returned
    // message.
    EXPECT_EQ(toHex(read.make_data_stream_tosend().value()), toHex(body));
    return read;
}

// Two digits make one byte, so zeros(3) gives six digits. It stands for the unused entries of
// fixed-size arrays and for default-constructed records.
std::string zeros(std::size_t count) {
    return std::string(2 * count, '0');
}

// Goes out as 02, the last byte of the hero layouts that carry a frame.
constexpr auto kSpecialFrame = GameHeroBottomFrameEnumValue::Special;

// One byte and then two four-byte numbers. The values differ from each other, so swapped fields
// would change the text.
const LordshipProgress kLordship{3, 0x0102, 0x0304};
const std::string kLordshipHex = "03 00000102 00000304";
// Only the state after the gain is set, because kGainHex has no place for the state before it.
// Type 337 is the layout that carries both.
const GameSingleHeroGotExpInfo kGain{.heroID = 7,
                                     .levelledUpFlag = 1,
                                     .levelAfter = 5,
                                     .experienceAfter = 0x20,
                                     .maxExperienceAfter = 0x300};
const std::string kGainHex = "0007 01 05 00000020 00000300";
// The wire order is not the member order: the 2 that follows the flag here is written before the
// 0005 and the flag. Other messages send shorter forms of this hero, so changing a value here
// means changing the hex of those tests too.
const Game3V3ModeSingleHeroInfo kHero{100, 9, 0x0203, 5, true, 2, 4, 6, kSpecialFrame};
const std::string kFullHeroHex = "0064 09 0203 02 0005 01 04 06 02";
const Asynchronous3V3PlayerGameInfo kCounters{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const std::string kCountersHex =
    "00000001 00000002 00000003 00000004 00000005 00000006 00000007 00000008 00000009 0000000a "
    "0000000b 0000000c";
// Each of the two arrays has four entries of three two-byte numbers. One entry is filled, and the
// other three make zeros(18). The -7 is a four-byte two's complement number, fffffff9.
const PVPMultiModeGamePlayerInfo kMultiPlayer{1, 2, {{3, 4, 5}}, 6, -7, {{8, 9, 10}}};
const std::string kMultiPlayerHex =
    "00000001 00000002 0003 0004 0005" + zeros(18) + "00000006 fffffff9 0008 0009 000a" + zeros(18);
// The numbers in a medal are its ID, a flag and the display position, where 0 means not displayed.
const ArrayList<ServerSingleMedalInfo> kMedals{{5, 1, 2, "2016/03/09"}, {6, 0, 0, "2017/12/31"}};
// First come the displayed medals by position: two places, the first empty (00) and the second
// holding medal 5. Then a two-byte count and the owned medals, each with ID and flag in one byte,
// 5 * 2 + 1 = 0b and 6 * 2 + 0 = 0c, followed by the year in two bytes, the month and the day.
const std::string kOwnedMedalsHex = "02 00 05  0002 0b 07e0 03 09  0c 07e1 0c 1f";

TEST(Layout, GameRequests) {
    expectBody(62, GameSelectHeroRequest(300), "012c");
    // A list goes out as a count byte and its items, so {3, 1} becomes 02 03 01.
    expectBody(66, GamePlayCardRepuest(0x1234, true, {3, 1}), "1234 01 02 03 01");
    expectBody(150, GamePlayDiscardCardIDRequest(), "00");
    // Item width depends on the list: the first one holds single bytes, the second two-byte
    // numbers.
    expectBody(152, PlayerReleaseAbilityRequest(9, true, {4}, {0x11, 0x22}),
               "0009 01 01 04 02 0011 0022");
    // The flag is inverted on the wire: true is sent as 00 and false as 01.
    expectBody(160, PlayerTrusteeshipRequest(true), "00");
    expectBody(160, PlayerTrusteeshipRequest(false), "01");
    expectBody(166, PlayerChatSpecifiedInfoRequest(0x0102, 7, ChatExpressionKind::Phrase),
               "0102 07 02");
    expectBody(184, CurrentPlayerSelectOtherPlayerCardRequest({{0, 0}, {5, 0x1234}}),
               "02 00 0000 05 1234");
    expectBody(230, GamePlayerPlayCardWithPassivePlayCardPhaseRequest({0x11}, true), "01 0011 01");
    expectBody(232, GamePlayerReleaseAbilityWithPassivePlayCardPhaseRequest(9, false, {0x11}),
               "0009 00 01 0011");
    // Only the low byte is sent. 258 is 0x0102, so 02 remains, and reading gives 2, which writes
    // the same body again.
    expectBody(234, GamePlayerSelectedCardNumberWhenServerAskPlayerRequest(258), "02");
    // The same cut applies to list items here: 300 is 0x012c and leaves 2c.
    expectBody(236, GamePlayerSelectedHeroWhenServerAskPlayerRequest({300, 1}), "02 2c 01");
    expectBody(240, GamePlayerReleasePassivePromptAbilityRequest(true, {2}, {0x11}),
               "01 01 02 01 0011");
}

TEST(Layout, GameSetup) {
    // The first value of each pair takes two bytes, so 0xFFFF and 0xFFFE must come through without
    // being cut or taken for negative numbers.
    expectBody(73, GameStartGotResponse({{0xFFFF, 0}, {0xFFFE, 1}}), "02 ffff 00 fffe 01");
    const auto roles =
        expectBody(75, GameRolesGotResponse({{4, GameRoleTraitor, true}, {5}}), "02 04 02 05 00");
    // The first role was sent with shown set to true, but the body has only two bytes for each
    // role, so the reader must leave the flag false.
    EXPECT_FALSE(roles.roles.at(0).shown);
    // ID and flag share one two-byte number, twice the ID plus the flag: 100 gives 201 (00c9) when
    // true and 200 (00c8) when false.
    expectBody(77, GameHerosGotResponse({{100, true}, {100, false}}), "02 00c9 00c8");
    expectBody(81, GameBossSelectedHeroGotResponse({1, 100, 0x0203, 4, 9, kSpecialFrame}),
               "01 0064 0203 04 09 02");
    // The first flag is packed with the ID, 5 * 2 + 1 = 000b and 6 * 2 + 0 = 000c, while the last
    // flag keeps a byte of its own.
    expectBody(85, GameSelectRageAbilityGotResponse({{true, 5, false}, {false, 6, true}}),
               "02 000b 00 000c 01");
    // The empty second entry still takes its full six bytes.
    expectBody(133, AllPlayerSelectedAbilityIDResponse({{1, 5, 2, 4, 1}, {}}),
               "02 01 0005 02 04 01" + zeros(6));
    expectBody(135, AllPlayerDispatchedHandcardIDGotResponse(true, {0x11}, {{2, 4}}),
               "01 01 0011 01 02 04");
    // Three counts or numbers of value 1 come first: one side, its number 1, and one hero on that
    // side. The hero then starts with its ID and flag packed as 100 * 2 + 1 = 00c9.
    BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse candidates;
    candidates.sides.add({1, {{100, 9, true, 4, 6, kSpecialFrame}}});
    expectBody(217, candidates, "01 01 01 00c9 09 04 06 02");
    expectBody(
        219, BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse(1, {7}, 3),
        "01 01 0007 03");
}

TEST(Layout, GameEvents) {
    expectBody(143, SpecifiedPlayerJudgeCardGotResponse(2, 9, 0x1234, true), "02 0009 1234 01");
    expectBody(145, SpecifiedPlayerJudgeCardResultGotResponse(2, JudgeTypeCard, 9, false),
               "02 01 0009 00");
    // The empty list still writes its count, 00, or the reader could not tell where the second
    // list starts.
    expectBody(149, GameSpecifiedPlayerPlayCardResponse(3, {}, {0x1234}, true), "03 00 01 1234 01");
    // The loss is a signed byte, so -2 is sent as fe.
    expectBody(155, PlayerLoseBloodResponse(3, -2, true), "03 fe 01");
    expectBody(165, GameSpecifiedPlayerReleaseAbilityGotResponse(3, 9, {4}, {0xFFFF}, false),
               "03 0009 01 04 01 ffff 00");
    expectBody(175, NoticeSelfNeedPlayCardDetailTypeResponse(3, BLUFF, BluffCauseRob, 1),
               "03 0d 08 01");
    expectBody(
        309, ServerBroadcastCertainPlayerGetNCardFromCertainPlaceResponse(ListTypeTable, 5, {0x11}),
        "02 05 01 0011");

    BroadcardPlayerGotCardFromOtherPlayerResponse handOver;
    handOver.givingSeat = 1;
    handOver.receivingSeat = 4;
    // No cards were added, so the body ends with a count of zero.
    expectBody(201, handOver, "01 04 00");

    NoticeSelfSelectOtherPlayerCardResponse pick;
    pick.targetSeat = 3;
    pick.fromHand = true;
    pick.cardCount = 2;
    // The first byte packs the seat above three flag bits: 3 * 8 = 0x18, and 4 for the hand makes
    // 1c. The last byte is the count of an empty list.
    expectBody(183, pick, "1c 02 00");
    pick.fromEquipment = true;
    // Equipment adds the bit 2 to the same byte, so 1c becomes 1e and the rest stays as it was.
    expectBody(183, pick, "1e 02 00");

    PlayerLoseBloodResponse onlyTheLowBitCounts;
    // fe has bits set but its lowest one clear. A reader that took any nonzero byte for true would
    // fail here.
    ASSERT_TRUE(onlyTheLowBitCounts.read_data_from_recvstream(fromHex("03 01 fe")));
    EXPECT_FALSE(onlyTheLowBitCounts.bySkill);
}

TEST(Layout, LoginTakesThreeNumbersFromTheVersion) {
    // Only the first pair names its type. The element type of the list is deduced from it, and the
    // braces after it convert to that type. The cases cover a leading letter and a fourth number,
    // which are both dropped, missing numbers, which become 0, and a number too large for two
    // bytes, which becomes ffff. The dash separates numbers as a dot does.
    for (const auto& [version, numbers] : {std::pair{"v1.2.30.4", "0001 0002 001e"},
                                           {"7", "0007 0000 0000"},
                                           {"", "0000 0000 0000"},
                                           {"99999999999-1", "ffff 0001 0000"}}) {
        // The body holds no version text, so what is read back only has to yield the same three
        // numbers when written again.
        expectBody(0, LoginDeviceTeleRequest("id", "pw", "", "Email", version, "m", true),
                   std::string("0002 'id' 0002 'pw' 0000 0005 'Email'") + numbers + "0001 'm' 01");
    }
}

// Fills the account with mostly small, distinct numbers, so that a field written in the wrong
// place shows up in the hex. The initializer goes by position and must follow the member order of
// AccountInfo. The expected text in the next test depends on these values.
AccountInfo sampleAccount() {
    AccountInfo account{1,
                        "Bo",
                        2,
                        3,
                        4,
                        5,
                        6,
                        7,
                        kLordship,
                        8,
                        9,
                        10,
                        GamePlayerMemberShipRole{1},
                        11,
                        12,
                        -13,
                        {{1, 2, 3}},
                        14,
                        15,
                        {{4, 5, 6}},
                        16,
                        17,
                        {{7, 8, 9}},
                        true,
                        kMedals};
    // The last two values share a byte on the wire: 1 * 16 + 5 = 0x15.
    account.missions.add({1, 0x0203, 4, 1, 5});
    // The time left travels as one number of minutes: 2 * 60 + 5 = 125, or 007d. Reading has to
    // split it again.
    account.timeLimitedBoosts.add({GameBufferMarkEnumType::DoubleGoldTime, 2, 5});
    account.unlockedPortraits = {101};
    // The three lists are written one after another, each with its own count. In the third one,
    // 2880 is sent as 2, a division by the 1440 minutes of a day, and the reader multiplies it
    // back. Only this list carries the extra IDs.
    account.shopPrices = {{{1, 2, 3, 1.0F}}, {}, {{4, 5, 2880, 0.5F, {6, 7}}}};
    // The key 7 is written before the entry. The ability list packs ID and flag, so {5, true}
    // becomes 000b.
    account.heroes[7] = {
        5,    6,           7,   HeroPracticeStatusInfo::Finished, HeroGotTheWayEnumInfo::Sale,
        0x21, {{5, true}}, true};
    // Just the key reaches the body, so an empty value is enough.
    account.ownedSkins[0x0203] = {};
    account.defaultSkins.add({7, 0x0203});
    account.storyProgress = "12";
    account.specialCards.add({1, 2, 3, 4});
    // Sent as the single number 6 * 2 + 0 = 000c. Both the map key and the entry's own ID have to
    // be recovered from it.
    account.rageSkills[6] = {6, false};
    account.towerHeroes = {7};
    account.asynchronous3V3Heroes = {8, 9};
    account.hasNewFightRecord = true;
    account.moonCardRemaining = 2;
    account.specialCardUses = 3;
    account.towerFloor = 4;
    account.asynchronous3V3Credit = 5;
    account.freeSpecialCardUseTime = 6;
    account.towerBestFloor = 7;
    account.multiplayerBestRank = 8;
    account.multiplayerBestScore = 9;
    account.asynchronous3V3BestRank = 10;
    account.asynchronous3V3BestScore = 11;
    account.firstChargeDetails.add({FirstChargeCommodityEnum::Skin, 12});
    account.achievementsToCollect = 13;
    // The login packs both roles into the one byte 05, with a bit for each.
    account.bossRoles = {GameRoleIntruder, GameRoleGuard};
    account.praiseFlags = 0x11;
    account.accountMark = "m";
    account.festivalStoryProgress = "f";
    account.oneVersusOneStreak = 14;
    return account;
}

TEST(Layout, AccountRepliesShareOnlyTheirStart) {
    // The part that both replies begin with. Adjacent literals join without a separator, which
    // fromHex accepts because each ends on a whole byte. A new field in the shared part belongs
    // here, and one sent by a single reply belongs at its call below.
    const std::string start =
        "0001 0002 'Bo' 0002 03 00000004 00000005 00000006 00000007" + kLordshipHex +
        "08 00000009 0000000a  01 0000000b  0000000c fff3  0001 0002 0003" + zeros(18) +
        "0000000e 000f 0004 0005 0006" + zeros(6) + "00000010 0011 0007 0008 0009" + zeros(6) +
        "01" + kOwnedMedalsHex +
        "01 01 0203 04 15  01 0a 007d  0001 0065"
        "01 0001 02 00000003 3f800000  00  01 0004 05 00000002 3f000000 02 0006 0007"
        "0001 0007 05 00000006 00000007 02 06 21 01 000b 01  0001 0203  0001 0007 0203"
        "0002 '12'  01 0001 0002 0003 0004  01 000c  01 0007  02 0008 0009"
        "01 0002 0003 04 0005  00000006 07 00000008 00000009 0000000a 0000000b  00  01 08 000c";

    // After the shared part the login adds the achievement count, the packed roles, the praise
    // flags, two texts and the streak.
    const AccountInfo login = expectBody(1, LoginDeviceTeleResponse(sampleAccount()),
                                         start + "000d 05 11 0001 'm' 0001 'f' 000e")
                                  .account;
    // These checks cover values that are packed or converted on the way, where writing and reading
    // could agree on the bytes and still leave a wrong value in the account.
    EXPECT_EQ(login.standardScore, -13);
    EXPECT_EQ(login.medals.at(0).gotDateText, "2016/03/09");
    EXPECT_EQ(login.medals.at(0).displayPosition, 2);
    EXPECT_EQ(login.medals.at(1).displayPosition, 0);
    EXPECT_EQ(login.timeLimitedBoosts.at(0).hoursLeft, 2);
    EXPECT_EQ(login.shopPrices.thirdList.at(0).amount, 2880U);
    EXPECT_EQ(login.rageSkills.at(6).rageSkillID, 6);
    EXPECT_EQ(login.bossRoles, (ArrayList{GameRoleIntruder, GameRoleGuard}));

    // The profile reply adds the praise flags alone. Its streak therefore reads as 0, although the
    // sample account holds 14.
    const AccountInfo refresh =
        expectBody(11, GetAccountInfoTeleResponse(sampleAccount()), start + "11").account;
    EXPECT_EQ(refresh.praiseFlags, 0x11);
    EXPECT_EQ(refresh.oneVersusOneStreak, 0);
}

// Only 1 says that unread mail waits, in the login and in the profile reply alike.
TEST(Layout, TheNewMailByteIsOneOrNoNewMail) {
    AccountInfo without = sampleAccount();
    without.hasNewMail = false;
    const Bytes unset = LoginDeviceTeleResponse(without).make_data_stream_tosend().value();
    const Bytes set = LoginDeviceTeleResponse(sampleAccount()).make_data_stream_tosend().value();
    // With equal lengths, the first difference is the mail byte itself and not a shift of later
    // fields.
    ASSERT_EQ(unset.size(), set.size());
    // The offset is found by comparing two bodies instead of being written as a number, so it
    // stays right when fields before it change.
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(unset, set).in1 - unset.begin());
    // If the flag were not written, mismatch would stop at the end, and set[at] below would read
    // past the last byte.
    ASSERT_LT(at, set.size());
    EXPECT_EQ(set[at], 1);
    EXPECT_EQ(unset[at], 0);
    for (const std::uint8_t byte : {0, 1, 2, 0x80, 0xff}) {
        // int{byte} makes the trace print a number, since a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message() << "byte " << int{byte});
        Bytes body = set;
        body[at] = byte;
        LoginDeviceTeleResponse login;
        ASSERT_TRUE(login.read_data_from_recvstream(body));
        EXPECT_EQ(login.account.hasNewMail, byte == 1);
        Bytes profileBody =
            GetAccountInfoTeleResponse(sampleAccount()).make_data_stream_tosend().value();
        // The offset found in the login holds here too, because both replies start with the same
        // bytes.
        profileBody[at] = byte;
        GetAccountInfoTeleResponse profile;
        ASSERT_TRUE(profile.read_data_from_recvstream(profileBody));
        EXPECT_EQ(profile.account.hasNewMail, byte == 1);
    }
}

TEST(Layout, OtherAccountMessages) {
    // The list has a two-byte count, but its texts have a one-byte length, unlike the two-byte
    // lengths in the message after it.
    expectBody(295, ResourceUpdateResponse({"ab", ""}), "0002 02 'ab' 00");
    expectBody(406, ClientSendPlayerModifyEmailLandPasswordInfoRequest("a", "b", "c"),
               "0001 'a' 0001 'b' 0001 'c'");
    GetNoBoughtHeroListResponse notBought;
    // For heroes the key is the whole entry, while a skin sends its key and its value.
    notBought.heroes[1] = {};
    notBought.skins[2] = {3};
    notBought.otherIDs = {4};
    expectBody(57, notBought, "0001 0001  0001 0002 0003  0001 0004");
}

TEST(Layout, Rooms) {
    // ownerMark is left at its default, because it is not part of the player's bytes.
    const GameRoomPlayerInfo player{.playerID = 1,
                                    .nickName = "Bo",
                                    .portraitID = 2,
                                    .level = 3,
                                    .seatNumber = 4,
                                    .readyState = 2,
                                    .medals = kMedals,
                                    .modeRank = 5,
                                    .modeScore = 6,
                                    .vipGrade = 7,
                                    .lordshipLevel = 8,
                                    .lordshipPoints = 9,
                                    .heroCount = 10,
                                    .averageHeroLevel = 2.3F,
                                    .multiPlayerRecord = kMultiPlayer,
                                    .oneVersusOneRecords = {{1, 2, 3}},
                                    .asynchronous3V3Record = {kCounters, {kHero}}};
    // The average level is sent in tenths, 2.3 as 23 or 0017. The one-versus-one records are a
    // fixed array of two, so the missing entry is filled with zeros(6).
    const std::string playerHex = "0001 0002 'Bo' 0002 03 04 02" + kOwnedMedalsHex +
                                  "00000005 0006 07 00  08 00000009  000a 0017  0001 0002 0003" +
                                  zeros(6) + kMultiPlayerHex + kCountersHex + "01" + kFullHeroHex;
    const auto joined = expectBody(113, JoinedRoomGotResponse(player), playerHex).player;
    EXPECT_EQ(joined.ownerMark, GameRoomPlayerInfo::kGuest);
    // The level was rebuilt from tenths, so it is compared with float tolerance.
    EXPECT_FLOAT_EQ(joined.averageHeroLevel, 2.3F);

    GameRoomInfo room{205,
                      "R",
                      GameRoomMode::FivePlayers,
                      PVPModeSelectRoomType::MultiPlayer,
                      3,
                      4,
                      5,
                      6,
                      -7,
                      {2, 1, 2, 2, 2},
                      {player, {}}};
    // The five bytes 0201020202 have no count in front of them. The default player takes 154
    // bytes: 9 up to the ready state, 3 for empty medal lists, 13 up to the lordship points, 4 for
    // the hero numbers, 12 for the one-versus-one records, 64 for the multiplayer record, 48 for
    // the counters and 1 for the empty hero list.
    const auto read = expectBody(37, QuickJoinRoomResponse(room),
                                 "00cd 0001 'R' 02 01 03 04 05 00000006 fff9  0201020202  0002" +
                                     playerHex + zeros(154))
                          .room;
    // The same player bytes gave a guest in the message above and give the owner here, so reading
    // the room has to set the mark after reading its players.
    EXPECT_EQ(read.players.at(0).ownerMark, GameRoomPlayerInfo::kOwner);
    EXPECT_EQ(read.players.at(1).ownerMark, GameRoomPlayerInfo::kGuest);

    // Ten zero bytes cover the fields from the room type to the signed score (1 + 3 + 4 + 2). The
    // player count follows at once, so this room has no bytes where the other one had 0201020202.
    expectBody(37, QuickJoinRoomResponse({.roomMode = GameRoomMode::DojoFivePlayers}),
               "0000 0000 06" + zeros(10) + "0000");
    expectBody(168, PlayerChatInputInfoRequest(9, ""), "0009 0000");
}

TEST(Layout, Profile) {
    // The default entry takes 2 + 4 + 1 + 1 = 8 bytes.
    expectBody(17, GetAchievementInfoTeleResponse({{1, 2, true, false}, {}}),
               "0002 0001 00000002 01 00" + zeros(8));
    expectBody(131, LevelUpdateGotResponse(1, 2, 3), "01 00000002 00000003");
    ClientSendGotGamePlayerInfoResponse statistics;
    statistics.multiPlayerRecord = kMultiPlayer;
    statistics.asynchronous3V3Record = {kCounters, {kHero}};
    statistics.oneVersusOneRecord = {{1, 2, 3}, {4, 5, 6}};
    // The hero is sent in its short form of three fields here, and the multiplayer record comes
    // first.
    expectBody(381, statistics,
               kMultiPlayerHex + kCountersHex + "01 0064 02 0005  0001 0002 0003 0004 0005 0006");
}

TEST(Layout, Settlements) {
    // The three reward lists are counted one by one. The middle one is empty and leaves just its
    // 00, so a reader that mixed up the lists would be noticed.
    const SinglePlayerGamePVPModeWinOrLoseInfo line{1, 2, 3, -4, {{1, 50}}, {}, {{2, 6}}};
    const std::string rewards = "01 01 0032  00  01 02 0006";
    const std::string tail = "0001 0002 0003 0004  01" + kGainHex + kLordshipHex;
    // Takes the message by value and returns the filled copy, so it works for both result classes,
    // which use the same member names.
    const auto filled = [&](auto message) {
        message.players = {line};
        message.experience = {1, 2, 3, 4};
        message.heroResults = {kGain};
        message.lordship = kLordship;
        return message;
    };
    expectBody(109, filled(GamePVPStandardModeOverResponse()),
               "01 0001 02 00000003 fffffffc" + rewards + tail);
    auto duel = filled(ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse());
    duel.winningStreak = 9;
    // This layout leaves out the 3 and the -4 of the player line and goes from 02 straight to the
    // rewards. The streak is its own last field.
    expectBody(265, duel, "01 0001 02" + rewards + tail + "0009");
    expectBody(271, ServerNoticeClientPVPStandard1V1RankModeGameOverResponse({1, 2, 3, 4, {5}}),
               "01 02 03 04 00 01 05");
    // Rank and score are written before gold and diamonds, the reverse of the member order.
    expectBody(411,
               ServerPushPVPMultiPlayModeSetleAccountInfoResponse(
                   PlayerDeadQuitGameSetleAccountInfo{.gold = 1,
                                                      .diamonds = 2,
                                                      .rank = 3,
                                                      .score = 4,
                                                      .lordship = kLordship,
                                                      .heroResults = {kGain}}),
               "00000003 00000004 00000001 00000002 01" + kGainHex + kLordshipHex);
}

TEST(Layout, Tower) {
    // The floor number is given both here and as the map key below, but the body has it once.
    const SingleGameVarezoBossInfo floor{3, 51, {{.supplyID = 2, .taken = true, .amount = 9}}};
    const auto read = expectBody(325,
                                 ClientGotServerGameVarezoPlayerProgressInfoResponse(
                                     {1, 2, {{3, floor}}, {{7, 4}}, 5, 6, 2}),
                                 "01 02  01 03 0033 01 0002 09 01  01 0007 04  05 06 02");
    // The reader has to copy the key into the floor's own field, because no second 03 is sent. In
    // the supplies, the amount 09 goes before the taken flag.
    EXPECT_EQ(read.progress.floorBossInfo.at(3).floorNumber, 3);
    expectBody(332, ClientSendServerRemoteVarezoGameOverInfoRequest(7, 4, 2, 1),
               "0007 04 0002 01 00");

    ClientSendServerRemoteVarezoGameOverInfoResponse result;
    result.towerHeroes = {{7, 4}};
    result.specialCardUses = {{8, 1}};
    result.heroResults = {kGain};
    result.experience = {1, 2, 3};
    result.gold = {4, 5, 6, 7};
    result.diamonds = {8, 9, 10, 11};
    result.lordship = kLordship;
    // Experience has three numbers, while gold and diamonds have four each. The lists in front
    // keep separate counts.
    expectBody(333, result,
               "01 0007 04  01 0008 01  01" + kGainHex +
                   "0001 0002 0003  0004 0005 0006 0007  0008 0009 000a 000b" + kLordshipHex);
}

TEST(Layout, Asynchronous3V3UsesFourFormsOfAHero) {
    // The shortest form sends three fields of a hero: 0064, 02 and 0005. The message's fourth
    // value, 5, is written after the hero list.
    expectBody(
        353,
        GotServerAsynchronous3V3ModeInfoResponse({3, true, 4, 5, {kHero}, kCounters, {6, 7, 8}}),
        "03 01 00000004  01 0064 02 0005  00000005" + kCountersHex + "06 07 00000008");
    // The second form adds the flag to those three fields.
    expectBody(354, SendAsynchronous3V3ReplaceHeroRequest(ArrayList{kHero}), "01 0064 02 0005 01");
    // The opponent's hero is sent in full, with all nine fields. The 4 is written ahead of the 3,
    // against the order of the initializer.
    expectBody(357,
               ClientAsynchronous3V3SearchOppenentInfoResponse({"", 2, 3, 4, {kHero}, kCounters}),
               "0000 0002 04 00000003 01" + kFullHeroHex + kCountersHex);
    // A fight record stops after the sixth field, without the 04 06 02 that ends the full form.
    // The second, empty list leaves the last 00.
    expectBody(361,
               ClientSendAsynchronous3V3GotFightRecordInfoResponse(
                   {{1, 2, "Bo", 3, {kHero}, -4, 2, 5}}, {}),
               "01 01 0002 0002 'Bo' 0003  01 0064 09 0203 02 0005 01  fffc 02 00000005  00");
    expectBody(362, ClientAsynchronous3V3SGameOverInfoRequest(ReportedResult::Abandoned), "02 00");
    expectBody(363,
               ClientAsynchronous3V3SGameOverInfoResponse(
                   {1, 2, -3, 4, {kGain}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, kLordship}),
               "0001 0002 fffd 0004 01" + kGainHex +
                   "0001 0002 0003 0004 0005 0006 0007 0008 0009" + kLordshipHex);
}

TEST(Layout, StoryAndDojo) {
    LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest storyResult(
        GameType::FestivalStory, "123", {{8, 1}}, {9}, ReportedResult::Won);
    // Set apart from the constructor, and sent as the last four bytes. Its absence is what marks
    // the older form below.
    storyResult.resultNumber = 0x01020304;
    const std::string storyResultHex = "05 0003 '123' 01 0008 01  01 0009  01";
    expectBody(214, storyResult, storyResultHex + "01020304");
    // An older client's result ends before the number, and reads as one without.
    LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest older;
    ASSERT_TRUE(older.read_data_from_recvstream(fromHex(storyResultHex)));
    EXPECT_EQ(older.m_RPGProgressInfo, "123");
    EXPECT_EQ(older.resultNumber, 0U);
    // The number may be missing but not cut short: two of its four bytes make the whole read fail.
    EXPECT_FALSE(older.read_data_from_recvstream(fromHex(storyResultHex + "0102")));
    expectBody(302,
               ClientReceivePVCPracticeDojoModeGameWinInfoRequest(5, GameRoleIntruder, {7},
                                                                  ReportedResult::Won),
               "05 03 01 0007 01 00");
    ClientReceivePVCPracticeDojoModeGameWinInfoResponse result;
    result.experience = {1, 2, 3};
    result.gold = {4, 5, 6};
    result.diamonds = {7, 8, 9};
    result.lordship = kLordship;
    // The leading 00 is the count of hero results, of which none were added.
    expectBody(303, result, "00 0001 0002 0003 0004 0005 0006 0007 0008 0009" + kLordshipHex);
}

TEST(Layout, Training) {
    // An empty body must also be accepted when read.
    expectBody(420, ClientSendGotAITrainingRoadInfoRequest(), "");
    expectBody(421, ClientSendGotAITrainingRoadInfoResponse(0x01020304), "01020304");
    expectBody(422, ClientSendStartAITrainingGameInfoRequest(5, 0x01020304), "05 01020304");
    // An older client's start ends before the number, and reads as one without.
    ClientSendStartAITrainingGameInfoRequest older;
    ASSERT_TRUE(older.read_data_from_recvstream(fromHex("05")));
    EXPECT_EQ(older.roomType, 5);
    EXPECT_EQ(older.startNumber, 0U);
    // Upper-case digits are fine, because fromHex reads both cases. 600 is 0x258.
    expectBody(423, ClientSendStartAITrainingGameInfoResponse({9, 10, 600}), "09 0A 00000258");
    expectBody(424, ClientSendAITrainingGameOverInfoRequest(true), "01");
    ClientSendAITrainingGameOverInfoResponse result;
    result.gained = 100;
    result.distance = 480;
    result.gold = 300;
    result.diamonds = 5;
    expectBody(425, result, "00000064 000001E0 0000012C 00000005");
}

TEST(Layout, Progression) {
    // As in the account's missions, the last two values of a task share a byte: 1 * 16 + 5 = 0x15.
    expectBody(247, SendGotDailyTaskInfoResponse({{1, 2, 3, 1, 5}}, 4), "01 01 0002 03 15 04");
    expectBody(263, ServerNoticeClientDailyTaskProgressInfoResponse({1, 2}, 3, 4), "01 0002 03 04");
    // Just the first two values are sent. The other three must come out of the read as 0, 1 and 1,
    // which the full comparison checks.
    EXPECT_EQ(expectBody(373, ClientUpdateSpecifiedTaskInfoResponse({4, 2}), "04 0002").newTask,
              (ServerSingleTaskInfo{4, 2, 0, 1, 1}));
    const ArrayList<GameSingleHeroGotExpInfo> gains{{7, 1, 4, 2, 3, 5, 6, 8}};
    // The state after the gain (5, 6, 8) is written before the one from before it (4, 2, 3). The
    // flag, 1 in the input, is not in the body, yet the comparison needs it, so reading has to set
    // it.
    EXPECT_EQ(expectBody(337, ServerSendClientHeroLevelUpInfoResponse(gains),
                         "01 0007 05 00000006 00000008 04 00000002 00000003")
                  .heroResults,
              gains);
    expectBody(383,
               ClientSendGotGameRegisterInfoResponse(
                   {1, 2, 3, 4, 5, {{GameRewardType::Gold, 6, 7}}, true, false}),
               "01 0002 03 0004 05  01 02 0006 0007  01 00");
}

TEST(Layout, Mail) {
    ClientGotCurrentMailBoxAllEmailInfoResponse box;
    // The kind and the two values after it share one byte, 06.
    box.mails.add({kRewardEmailKind, 1, 0, 2, 3, "a", "b"});
    expectBody(281, box, "01 06 00000002 00000003 0001 'a' 0001 'b'");

    // A reward is written as its kind and its last value. Kind 15 adds its middle value in two
    // bytes, and kind 4 adds the date, which the mail holds apart under the key 5.
    const ServerSingleEmailDetailInfo mail{
        1, "[]", {{2, 0, 50}, {15, 7, 3}, {1, 0, 9}, {4, 0, 5}}, {{5, "2016/03/09"}}};
    const auto read = expectBody(283, ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse(mail),
                                 "01 00000002 '[]' 04  02 00000032  0f 00000003 0007  01 00000009  "
                                 "04 00000005 07e0 03 09")
                          .mail;
    EXPECT_EQ(read.emailRewardList.at(0).extraValue, 0);
    EXPECT_EQ(read.emailRewardList.at(2).extraValue, 7);
    EXPECT_EQ(read.emailRewardDateText, mail.emailRewardDateText);
}

TEST(Layout, Rankings) {
    const RankSinglePlayerInfoFromServer row{1, "Bo", 2, 3, 4, 5, 6, 7, 0.8F, 9, 10, 0.5F, 1.0F};
    // The row count and the fields that the three boards have in common. The name has a one-byte
    // length here.
    const std::string rowStart = "01 0001 02 'Bo' 0002 03 04";
    // Each board gets the same values and picks its own from them, so the bodies below show which
    // ones a kind sends.
    const auto board = [&row](RankBoardKind kind) {
        return GetRankInfoTaleResponse({kind, 11, 12, 13, 14, 15, 16, 17, {row}});
    };
    // Sends 11, 12 and 13 of the board. The 0.8 in the row travels in tenths, as 0008.
    expectBody(277, board(RankBoardKind::Lordship),
               "01 0000000b 0c 0000000d" + rowStart + "05 00000006 0007 0008");
    // Sends 11 and 14, then 16 and 17 as 10 and 11, and ends the row with the 9.
    expectBody(277, board(RankBoardKind::PVP),
               "02 0000000b 0000000e 10 11" + rowStart + "00000009");
    // Takes 15 where the PVP board has 14. The two ratios are raw floats here and not tenths:
    // 3f000000 is 0.5 and 3f800000 is 1.0.
    const auto read =
        expectBody(277, board(RankBoardKind::Asynchronous3V3),
                   "03 0000000b 0000000f 10 11" + rowStart + "0000000a 3f000000 3f800000");
    EXPECT_EQ(read.board.rankRows.at(0).rankKind, RankBoardKind::Asynchronous3V3);

    GetRankInfoTaleResponse unknown;
    // A kind that is not known ends the read with success, even though nothing follows it.
    EXPECT_TRUE(unknown.read_data_from_recvstream(fromHex("09")));
    EXPECT_EQ(unknown.board.rankBoardKind, RankBoardKind::None);

    // Medals are counted in one byte here and carry no flag, so their IDs stand as plain 05 and
    // 06. The last field, 0.5, is sent in tenths.
    expectBody(279,
               ClientNoticeServerSendRankSignalPlayerInfoResponse(
                   {1, 2, kMedals, kMultiPlayer, {kCounters, {kHero}}, {{1, 2, 3}}, 4, 0.5F}),
               "00 01 00000002  02 00 05  02 05 07e0 03 09 06 07e1 0c 1f" + kMultiPlayerHex +
                   kCountersHex + "01" + kFullHeroHex + "0001 0002 0003" + zeros(6) + "0004 0005");
}

TEST(Layout, ShopAndAcademy) {
    expectBody(52, BuyProductRequest(PlayerBoughtType::Shield, 3), "1b 0003");
    expectBody(376,
               ClientSendBuySpecifiedHeroPropertyInfoRequest(7, 9, HERO_LEVEL_UNLOCK_PORTRAIT, 101),
               "0007 09 05 0065");
    // With 1 as its first value the body ends after two more numbers, and the 4 is not sent.
    expectBody(267, GotServerPVP1V1RankModeCurrentLatestInfoResponse({1, 2, 3, 4}), "01 0002 0003");
    // With 2 the body goes on. The last list is sent as text with one digit for each number, less
    // one: {1, 4} becomes '03', after a length of 2.
    expectBody(
        267,
        GotServerPVP1V1RankModeCurrentLatestInfoResponse({2, 3, 4, 5, 6, {{7, 8}}, 9, {}, {1, 4}}),
        "02 0003 0004 05 06 01 07 0008 09 00 02 '03'");
    // The two texts of the second list's entry are not sent, so 003c is followed directly by 0003.
    expectBody(339,
               ClientGotServerAcademyInfoResponse({{1, 2, 7, 4, GameRewardType::Gold, 5}},
                                                  {{60, "", "", 3}}),
               "01 01 02 0007 04 02 00000005  01 003c 0003");
    expectBody(342, ClientSendServerHeroStartReadBookInfoRequest(3, 7, 4, GameRewardType::Diamonds),
               "03 0007 04 01");
    expectBody(345,
               ClientSendServerHeroInstantlyFinishReadBookInfoResponse(GameRewardType::Gold, 80),
               "02 0050");
    expectBody(347, ClientSendServerGetFinishedReadBookHeroInfoResponse(kLordship, 4, 5, 6),
               kLordshipHex + "04 00000005 00000006");
}

} // namespace
} // namespace grumbleton
