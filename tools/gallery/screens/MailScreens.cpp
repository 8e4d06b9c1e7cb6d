/*
 * Shows the mail box, filled and empty, and a single mail before and after its rewards are taken.
 * The layers get made-up mail directly, so no server is asked.
 */
#include "gallery/Gallery.h"
#include "meta/mail/GameEmailBoxLayer.h"
#include "meta/mail/GameSpecifiedEmailDetailInfoLayer.h"

namespace grumbleton {
namespace {

// The five mails mix both kinds with the flag pairs 0/0, 1/0 and 1/1, so that the box shows its
// different rows. Their times fall by 100,000 from one to the next, which puts the newest first.
ArrayList<ServerSingleEmailSummaryInfo> sampleMail() {
    return {{kRewardEmailKind, 0, 0, 4, 1'766'900'000, "", "Your rank reward for the week"},
            {kNoticeEmailKind, 0, 0, 3, 1'766'800'000, "", "The cellar reopens on Friday"},
            {kRewardEmailKind, 1, 0, 2, 1'766'700'000, "", "A gift from the landlord"},
            {kNoticeEmailKind, 1, 0, 1, 1'766'600'000, "", "Welcome to the tavern"},
            {kRewardEmailKind, 1, 1, 5, 1'766'500'000, "", "Gift code: first round on the house"}};
}

/// The lobby opens the mail box, over its dimmed taproom.
void showBox(Harness& stage, ArrayList<ServerSingleEmailSummaryInfo> mail) {
    stage.add(GameEmailBoxLayer::create(std::move(mail), NodeCallback{}, NodeCallback{}));
    stage.wait(1);
}

void showDetail(Harness& stage, std::uint8_t taken) {
    auto* box = stage.add(GameEmailBoxLayer::create(sampleMail(), NodeCallback{}, NodeCallback{}));
    // The list is hidden before the detail is laid over the box, so that its rows do not show or
    // scroll behind it.
    box->setScrollViewLayerHideOrShow(false);
    // The two raw strings join into one JSON array with two paragraphs, so the comma at the end of
    // the first has to stay. Six rewards follow, enough to show how a longer row is laid out.
    const ServerSingleEmailDetailInfo mail{
        taken,
        R"([{"paragraph":"Well fought this week, friend. The regulars are still talking about your last round."},)"
        R"({"paragraph":"Here is your share of the pot."}])",
        {{1, 0, 50}, {2, 0, 2000}, {3, 0, 120}, {8, 0, 3}, {15, 30, 2}, {7, 0, 2}},
        {}};
    box->addChild(GameSpecifiedEmailDetailInfoLayer::create(mail), 255);
    stage.wait(1);
}

const GalleryScreen kBox("mail-box", [](Harness& stage) { showBox(stage, sampleMail()); });
const GalleryScreen kEmpty("mail-box-empty", [](Harness& stage) { showBox(stage, {}); });
const GalleryScreen kDetail("mail-detail", [](Harness& stage) { showDetail(stage, 0); });
const GalleryScreen kTaken("mail-detail-taken", [](Harness& stage) { showDetail(stage, 1); });

} // namespace
} // namespace grumbleton
