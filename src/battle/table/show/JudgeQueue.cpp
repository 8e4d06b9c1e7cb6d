#include "battle/table/show/JudgeQueue.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/HeldPoses.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/TableFrame.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/show/BattleSounds.h"
#include "battle/table/show/EventWords.h"
#include "battle/table/show/TableEffects.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "net/GameEventMessages.h"
#include "widgets/CardSprite.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr int kDimZ = 1500;
constexpr int kDimTag = 1025;
constexpr int kDimOpacity = 200;
constexpr float kDimSeconds = 0.15F;
constexpr int kOpeningZ = 1000;
constexpr float kCardScale = 1.6F;

constexpr float kOpeningSeconds = 0.9F;
constexpr float kReadingSeconds = 1.5F;
constexpr float kResultSeconds = 0.7F;
constexpr float kClosingSeconds = 0.3F;
/// How long the wave round the caption of what is judged grows.
constexpr float kCaptionWaveSeconds = 0.5F;

/// The number in the name of the picture that says what is being judged.
int iconNumber(const JudgementCause& cause) {
    if (!cause.bySkill) {
        const CARDDETAILTYPE kind = detailTypeById(cause.judgedId);
        return kind == LAXATIVE ? 2 : kind == RUSSIANROULETTE ? 3 : 0;
    }
    switch (cause.judgedId) {
    case SkillExpiredCloakingDevice:
        return 1;
    case SkillAlcoholism:
        return 2;
    case SkillLightningEnchanted:
        return 4;
    case SkillProphet:
        return 5;
    case SkillResurrect:
        return 6;
    default:
        return 0;
    }
}

std::string smallPortrait(const HeroLayer* panel) {
    if (panel == nullptr || panel->getHeroID() == 0) {
        return kUnknownHeroPicture;
    }
    return skinPictureName(panel->getHeroPorptraitImageName(), SkinPicture::Small);
}

/// A caption and its particles, which hold their poses once `movingFor` has passed: the ring of a
/// wave grows too fast for that, the glows and twinkles that follow it do not.
void addCaption(Node* parent, const std::string& picture, Point offset, const char* particles,
                int particlesZ, float movingFor) {
    Sprite* const sprite = addSprite(parent, picture, winCenter() + offset, {.scale = 1.3F});
    holdPoses(burstParticles(sprite, particles, sprite->getContentCenter(), particlesZ),
              kHeldPoseSeconds, movingFor);
}

JudgementCause causeOf(const SpecifiedPlayerJudgeCardGotResponse& message) {
    return {message.seat, message.forSkill, message.judgedID};
}

} // namespace

void JudgeQueue::addjudgeTelegram(std::shared_ptr<const TelegramBase> message) {
    const auto* const turned = message->as<SpecifiedPlayerJudgeCardGotResponse>();
    const auto* const result = message->as<SpecifiedPlayerJudgeCardResultGotResponse>();
    const int seat = turned != nullptr ? turned->seat : result != nullptr ? result->seat : kNoSeat;
    if (heroBySeat(seat) == nullptr || (turned != nullptr && !isKnownCard(turned->judgementCard))) {
        logWarning("Skipping a judgement of seat {} that the table cannot show", seat);
        return;
    }
    tookEffect_ = result != nullptr && result->takesEffect ? seat : kNoSeat;
    if (turned != nullptr) {
        state().judgement = causeOf(*turned);
        // The card has left the draw pile by now: a shuffle reported while it waits to be shown
        // counts the pile without it.
        zones().setDeckNum(-1, false);
    }
    enqueue({std::move(message), {}, {livingSeats()}});
    if (messages_.size() == 1) {
        judgeTelegramDrive();
    }
}

void JudgeQueue::enqueue(Entry entry) {
    entry.number = ++queued_;
    entry.seats.number = entry.number;
    entry.seats.told = ++told_;
    messages_.push_back(std::move(entry));
}

const SpecifiedPlayerJudgeCardResultGotResponse* JudgeQueue::cardResult(const Entry& entry) {
    const auto* result =
        entry.message ? entry.message->as<SpecifiedPlayerJudgeCardResultGotResponse>() : nullptr;
    return result != nullptr && result->judgeType == JudgeTypeCard ? result : nullptr;
}

bool JudgeQueue::isResultFor(const Entry& entry, int seat, CardId id) {
    const auto* result = cardResult(entry);
    return result != nullptr && result->seat == seat && result->judgedID == id;
}

bool JudgeQueue::awaitsResult(int seat, CardId id) const {
    return std::ranges::any_of(messages_, [&](const Entry& entry) {
        return !entry.relaid && isResultFor(entry, seat, id);
    });
}

void JudgeQueue::afterShown(std::function<void(const SeatsThen&)> step) {
    if (messages_.empty()) {
        step(seatsNow());
        return;
    }
    enqueue({nullptr, std::move(step), {livingSeats()}});
}

void JudgeQueue::judgeCardLeft(int holder, CardId id) {
    if (detailTypeById(id) != RUSSIANROULETTE || messages_.empty()) {
        return;
    }
    // The entries settled since its last lay found it on a seat: where the table shows it, until
    // its passes among them take it on. A step that passes a seat's roulette, a Bluff's or an
    // enhanced Hierophant's, tells which one only as it is shown, by the seat it lies on.
    const auto laid = rouletteLaid_.find(id);
    leftRoulettes_.push_back(
        {id, holder, laid != rouletteLaid_.end() ? laid->second : 0, messages_.back().number});
}

void JudgeQueue::judgeTelegramDrive() {
    while (!messages_.empty() && messages_.front().message == nullptr) {
        const Entry entry = std::move(messages_.front());
        messages_.pop_front();
        entry.step(entry.seats);
    }
    if (messages_.empty()) {
        // Every pass settled while they lay on a seat has been shown.
        leftRoulettes_.clear();
        return;
    }
    const TelegramBase& message = *messages_.front().message;
    if (const auto* const turned = message.as<SpecifiedPlayerJudgeCardGotResponse>()) {
        showJudegeCard(*turned);
    } else {
        showJudgeResult(*message.as<SpecifiedPlayerJudgeCardResultGotResponse>());
    }
}

void JudgeQueue::deljudgeTelegram() {
    messages_.pop_front();
    judgeTelegramDrive();
}

void JudgeQueue::showNextAfter(float seconds) {
    layer().runAfter(seconds, {this, &JudgeQueue::deljudgeTelegram});
}

void JudgeQueue::showJudegeCard(const SpecifiedPlayerJudgeCardGotResponse& message) {
    // A card that a skill has replaced never gets a result.
    putCardAway();
    judgement_ = {causeOf(message), message.judgementCard};

    dimLayer_ = layer().addChild(ColorLayer::create(), kDimZ, kDimTag);
    // What lies above the dimming, the gavel, the captions and the card, is drawn over a picture
    // of the table as it is under it. Each step of its fade draws the whole window again: it
    // darkens in held steps.
    dimLayer_->addChild(Node::create())->setDrawnApart(true);
    frame().setDimmed(true);
    dimLayer_->runAction(inHeldPoses(kDimSeconds, fadeTo(kDimSeconds, kDimOpacity)));
    // Added after the dimming at the same z, so drawn over it.
    overDim_ = layer().addChild(Layer::create(), kDimZ);
    playSound(battle_sound::kJudgeStart);
    opening_ = addArmature(overDim_, "judge_animation_start", winCenter(), kOpeningZ);
    layer().runAfter(kOpeningSeconds, {this, &JudgeQueue::JudegeCardAnimation});
}

void JudgeQueue::JudegeCardAnimation() {
    addCaption(overDim_, fmt::format("judge_animation_icon_0{}.png", iconNumber(judgement_.cause)),
               {-200, -20}, "cardjudge_02.plist", -1, kCaptionWaveSeconds);
    addCaption(overDim_, smallPortrait(heroBySeat(judgement_.cause.seat)), {-200, 96},
               "cardjudge_03.plist", 1, 0);
    if (!judgement_.taken) {
        card_ = zones().createCard(judgement_.card, winCenter(), kCardScale);
        card_->setZOrder(kDimZ + 1);
        card_->openCard(0.45F);
        CardSprite::addJudgeCardBorder(card_);
        holdPoses(card_->getChildByTag<ParticleSystem>(CardSprite::kJudgeBorderTag));
    }
    if (judgement_.makesRoom) {
        makeRoomForAnswer();
    }
    showNextAfter(kReadingSeconds);
}

void JudgeQueue::makeRoomForAnswer() {
    if (dimLayer_ == nullptr) {
        return;
    }
    judgement_.makesRoom = true;
    dimLayer_->stopAllActions();
    dimLayer_->runAction(fadeTo(0.2F, 0));
    // The icon and the judged seat's picture stay where they are, clear of the seats and of the
    // prompt; the gavel goes, for the prompt now says what is asked.
    if (opening_) {
        opening_->runAction(fadeOut(0.2F));
    }
    if (card_ != nullptr) {
        // The flip would undo a new scale, so it is cut short.
        card_->stopAllActions();
        card_->setOrbit(0);
        card_->setToFront();
        card_->runAction(spawn(moveTo(0.2F, winCenter() + Point{0, 110}), scaleTo(0.2F, 0.9F)));
    }
}

void JudgeQueue::showJudgeResult(const SpecifiedPlayerJudgeCardResultGotResponse& message) {
    layer().runAfter(kResultSeconds, {this, &JudgeQueue::JudegeCardAnimation2});
    if (card_ == nullptr && !judgement_.taken) {
        removeDimming();
        return;
    }
    // The mark tells the judged seat how it fared: a harmful delayed card that takes effect is a
    // loss for it, whatever the engine's result says.
    const bool good = message.takesEffect != isHarmfulJudgement(message);
    if (card_ != nullptr) {
        TableEffects::playAnimationForever(
            good ? AnimationType_Ostrel::Yes : AnimationType_Ostrel::No, card_);
    }
    playSound(good ? battle_sound::kYes : battle_sound::kNo);
    describeResult(message);
    if (message.judgeType != JudgeTypeCard) {
        return;
    }
    const Entry& entry = messages_.front();
    const auto judged = [&](const LeftRoulette& roulette) {
        return roulette.id == message.judgedID;
    };
    if (LeftRoulette* const left = leftRoulette(judged, entry.number)) {
        // The rules judged it on the seat that they tell.
        left->seat = message.seat;
        passLeftRoulette(*left, message.takesEffect, entry.seats);
    } else if (!entry.relaid) {
        disJudge(message.takesEffect, message.seat, message.judgedID, entry.seats);
    }
}

CARDDETAILTYPE JudgeQueue::judgedKind(
    const SpecifiedPlayerJudgeCardResultGotResponse& message) const {
    // A skill may have laid any card there as a delayed one.
    const CARDDETAILTYPE kind = heroBySeat(message.seat)->checkIsCardJudge(message.judgedID);
    return kind == ANYCARD ? detailTypeById(message.judgedID) : kind;
}

bool JudgeQueue::isHarmfulJudgement(
    const SpecifiedPlayerJudgeCardResultGotResponse& message) const {
    if (message.judgeType != JudgeTypeCard) {
        return false;
    }
    const CARDDETAILTYPE kind = judgedKind(message);
    return kind == LAXATIVE || kind == RUSSIANROULETTE;
}

void JudgeQueue::describeResult(const SpecifiedPlayerJudgeCardResultGotResponse& message) {
    EventWords words(texts(), message.seat);
    words.suitOf(judgement_.card);
    if (message.judgeType == JudgeTypeSkill) {
        words.ability(static_cast<SkillIDS>(message.judgedID));
        texts().evtMsg("EM_SB__ABILITY_RESULT", words);
        texts().record("R6_ABILITY_JUDGE", words);
        return;
    }
    const CARDDETAILTYPE kind = judgedKind(message);
    words.with("buff1", getColorStringForCard(kind)).kind(kind);
    texts().evtMsg("EM_SB__BUFF_RESULT", words);
    texts().record("R6_CARD_JUDGE", words);
}

void JudgeQueue::JudegeCardAnimation2() {
    putCardAway();
    showNextAfter(kClosingSeconds);
}

void JudgeQueue::putCardAway() {
    if (CardSprite* const card = std::exchange(card_, nullptr)) {
        if (state().areaCardInProgress) {
            zones().addInAoeCardList(card);
        } else {
            zones().addInTableCardList(card);
        }
    }
    removeDimming();
    judgement_ = {};
}

void JudgeQueue::removeDimming() {
    removeAndForget(dimLayer_);
    removeAndForget(overDim_);
    frame().setDimmed(false);
}

CardSprite* JudgeQueue::takeShownCard(CardId id) {
    if (dimLayer_ == nullptr || judgement_.card != id || judgement_.taken) {
        return nullptr;
    }
    judgement_.taken = true;
    CardSprite* const card = std::exchange(card_, nullptr);
    if (card != nullptr) {
        card->stopAllActions();
        card->setOrbit(0);
        card->setToFront();
    }
    return card;
}

} // namespace grumbleton
