/*
 * Carries story progress in both directions: the saved progress as one string from the server, and
 * the outcome of a finished task from the client. The report logs its contents when it is built
 * with values, and its layout ends with the number that marks a repeated report.
 */
#include "net/StoryMessages.h"

#include "base/Log.h"
#include "net/RecordLayouts.h"
#include "net/RequestNumber.h"
#include "net/Wire.h"

namespace grumbleton {

void GotRPGProgressInfoResponse::layout(Wire& wire) {
    wire(progress);
}

LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest::
    LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest(
        GameType gameType, std::string progress,
        ArrayList<ClientSpecialConsumeCardInfo> consumedCards, ArrayList<std::uint16_t> rewardIDs,
        ReportedResult result)
    : m_PlayerGameType(gameType),
      m_RPGProgressInfo(std::move(progress)),
      consumedCards(std::move(consumedCards)),
      m_GameRPGRewardID(std::move(rewardIDs)),
      result(result) {
    // Reads the members and not the parameters, which have been moved from by now. resultNumber is
    // not set here: it stays 0 until the caller assigns one.
    logDebug(
        "[LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest]......m_PlayerGameType = "
        "{}, m_RPGProgressInfo = {}.",
        static_cast<unsigned>(m_PlayerGameType), m_RPGProgressInfo);
    for (const std::uint16_t rewardID : m_GameRPGRewardID) {
        logDebug(
            "[LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest]......m_GameRPGRewardID "
            "= {}.",
            rewardID);
    }
}

void LocalRPGProgressDataSynchronousNetworkRPGProgressDataRequest::layout(Wire& wire) {
    wire(m_PlayerGameType, m_RPGProgressInfo, consumedCards, m_GameRPGRewardID, result);
    // Stays last, behind the fields that come from every client, since a client may send no
    // number.
    wire.appended(resultNumber);
}

// Takes its number from the generator of request numbers, which therefore has to keep the promise
// of never returning 0.
std::uint32_t newResultNumber() {
    return newRequestNumber();
}

} // namespace grumbleton
