/*
 * Describes the bodies of the medal and ranking messages. A board begins with its kind, and that
 * value steers the rest: which of the player's own figures follow and which columns the rows have.
 * The rows do not carry the kind, so it is handed down to them. A ranked player's profile is put
 * together from the shared medal and record layouts.
 */
#include "net/RankingMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void ClientNoticeServerMedalIsSetInfoRequest::layout(Wire& wire) {
    wire(medalID, displayPosition);
}

void ClientNoticeServerSendRankInfoRequest::layout(Wire& wire) {
    wire(kind);
}

// The kind has to be that of the board, since nothing in the row's own bytes tells which columns
// follow. Any kind other than Lordship and PVP takes the 3v3 branch;
// GetRankInfoTaleResponse::layout returns before the rows for a kind it does not know.
static void boardRow(Wire& wire, RankSinglePlayerInfoFromServer& row, RankBoardKind kind) {
    wire(row.rankPlayerID);
    wire.text<std::uint8_t>(row.rankNickName);
    wire(row.rankPortraitID, row.rankPosition, row.rankSecondByte);
    if (kind == RankBoardKind::Lordship) {
        wire(row.rankLordshipLevel, row.rankLordshipValue, row.rankLordshipExtra);
        wire.tenths(row.rankLordshipRate);
    } else if (kind == RankBoardKind::PVP) {
        wire(row.rankPVPScore);
    } else {
        wire(row.rank3V3Score, row.rank3V3Value2, row.rank3V3Value3);
    }
    // Set from the board and not sent, so that a row still tells its kind once it is taken out of
    // the board.
    wire.assign(row.rankKind, kind);
}

void GetRankInfoTaleResponse::layout(Wire& wire) {
    // Has to come first: the switch and the row layout both depend on the value this call fills
    // in.
    wire(board.rankBoardKind);
    switch (board.rankBoardKind) {
    case RankBoardKind::Lordship:
        wire(board.ownRankPosition);
        // Travels in one byte, whatever the type of the field.
        wire.as<std::uint8_t>(board.ownLordshipLevel);
        wire(board.ownLordshipValue);
        break;
    case RankBoardKind::PVP:
        wire(board.ownRankPosition, board.ownPVPScore, board.rankTailByte1, board.rankTailByte2);
        break;
    case RankBoardKind::Asynchronous3V3:
        wire(board.ownRankPosition, board.own3V3Score, board.rankTailByte1, board.rankTailByte2);
        break;
    // What follows an unknown kind cannot be interpreted, so the rest is left alone and the rows
    // stay as they were. None gives the receiver a single value to test for.
    default:
        wire.assign(board.rankBoardKind, RankBoardKind::None);
        return;
    }
    wire.list(board.rankRows,
              [this](Wire& entry, auto& row) { boardRow(entry, row, board.rankBoardKind); });
}

void ClientNoticeServerSendRankSignalPlayerInfoRequest::layout(Wire& wire) {
    wire(playerID, kind);
}

void ClientNoticeServerSendRankSignalPlayerInfoResponse::layout(Wire& wire) {
    // Holds a place in the format. Without it the level and everything after it would be read one
    // byte too early.
    wire.unusedByte();
    wire(details.lordshipLevel, details.lordshipPoints);
    rankedPlayerMedals(wire, details.medals);
    wire(details.multiPlayerRecord, details.asynchronous3V3Record);
    oneVersusOneRecords(wire, details.oneVersusOneRecords);
    wire(details.heroCount);
    wire.tenths(details.averageHeroLevel);
}

} // namespace grumbleton
