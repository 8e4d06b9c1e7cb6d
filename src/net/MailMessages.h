/*
 * Declares the requests and replies for listing mails, opening one and taking its rewards, and the
 * notice that a new mail has come. A summary in the list reply gives the mail's ID, and the two
 * requests about a single mail send such an ID and nothing else. Messages with fields override
 * layout, which passes those fields to or from the wire.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "base/ArrayList.h"
#include "model/MailRecords.h"
#include "net/TelegramBase.h"

// The mail box.

namespace grumbleton {

struct ClientGotCurrentMailBoxAllEmailInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientGotCurrentMailBoxAllEmailInfoRequest> {
    // The constructor below would suppress the implicit default one, so this keeps it possible to
    // create the message first and fill its fields by reading.
    ClientGotCurrentMailBoxAllEmailInfoRequest() = default;
    explicit ClientGotCurrentMailBoxAllEmailInfoRequest(std::uint8_t language)
        : language(language) {}

    std::uint8_t language = 0;

private:
    void layout(Wire& wire) override;
};

struct ClientGotCurrentMailBoxAllEmailInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientGotCurrentMailBoxAllEmailInfoResponse> {
    ClientGotCurrentMailBoxAllEmailInfoResponse() = default;
    // The parameter hides the member of the same name, so the move takes from the argument, and a
    // caller that passes a temporary avoids a copy.
    explicit ClientGotCurrentMailBoxAllEmailInfoResponse(
        ArrayList<ServerSingleEmailSummaryInfo> mails)
        : mails(std::move(mails)) {}

    ArrayList<ServerSingleEmailSummaryInfo> mails;

private:
    void layout(Wire& wire) override;
};

struct ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest> {
    ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest() = default;
    explicit ClientGotCurrentMailBoxAllSpecifiedEmailInfoRequest(std::uint32_t emailID)
        : emailID(emailID) {}

    std::uint32_t emailID = 0;

private:
    void layout(Wire& wire) override;
};

// The body holds the reward flag, the text and the rewards, but not the mail's ID. Whoever handles
// the reply must therefore know which mail was asked for.
struct ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse> {
    ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse() = default;
    explicit ClientGotCurrentMailBoxAllSpecifiedEmailInfoResponse(ServerSingleEmailDetailInfo mail)
        : mail(std::move(mail)) {}

    ServerSingleEmailDetailInfo mail;

private:
    void layout(Wire& wire) override;
};

/// Takes a mail's rewards.
struct ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest
    : Telegram<TELE_DETAIL_TYPE::ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest> {
    ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest() = default;
    explicit ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoRequest(std::uint32_t emailID)
        : emailID(emailID) {}

    std::uint32_t emailID = 0;

private:
    void layout(Wire& wire) override;
};

/// Also the class of AdvanceMeterResponse, which has a notice name of its own.
struct ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse : TelegramBase {
    // NoticeObservers reads kType from the message class, and this class derives straight from
    // TelegramBase, so it declares the constant itself.
    static constexpr auto kType =
        TELE_DETAIL_TYPE::ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse;

    // The type given here decides the notice name under which post() queues the message. A
    // subscription by this class uses kType, so it listens under the name of that type even if an
    // object was built with another.
    explicit ClientGotCurrentMailBoxAllSpecifiedEmailRewardInfoResponse(
        TELE_DETAIL_TYPE type = kType)
        : TelegramBase(type) {}
};

// Has no fields, so a handler learns only that a mail has come; the summaries come with the list
// reply.
struct ServerNoticeClientReceiveNewEmailInfoResponse
    : Telegram<TELE_DETAIL_TYPE::ServerNoticeClientReceiveNewEmailInfoResponse> {};

} // namespace grumbleton
