/*
 * Writes small emitter files, builds particle systems from them and steps the engine frame by
 * frame, checking how many particles exist, where they are drawn and when a system ends. The
 * fixture turns a map of settings into a plist holding one emitter, supplies it under a fresh name
 * and loads it back through the normal creation path. Tests then add the system to the scene
 * before stepping or waiting.
 */
#include "base/ResourceMisses.h"
#include "engine/motion/Beats.h"
#include "support/OwnFilesTest.h"

namespace grumbleton::engine {
namespace {

class ParticleSystemTest : public OwnFilesTest {
protected:
    /// White squares that stand still for half a second, unless `changes` say otherwise.
    ParticleSystem* createWith(std::map<std::string, std::string> changes) {
        // insert() skips keys that are already present, so the caller's settings win over these
        // defaults.
        changes.insert(
            {{"Picture", "white.png"}, {"Life", "0.5"}, {"StartSize", "20"}, {"EndSize", "20"}});
        Plist emitter;
        for (const auto& [key, value] : changes) {
            emitter.set(key, value);
        }
        Plist file;
        file.set("Emitters", Plist::array({emitter}));
        const std::string name = std::to_string(++files_) + ".plist";
        supply(name, writePlist(file));
        return ParticleSystem::create(name);
    }

    // Raised before each use, so two systems in one test get separate files, the first being
    // "1.plist".
    int files_ = 0;
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndRemovesItselfAfterTheLastParticle) {
    // Held weakly because the system is expected to remove itself, after which a plain pointer
    // would dangle.
    const WeakRef<ParticleSystem> system =
        add(createWith({{"Burst", "5"}, {"Rate", "40"}, {"Duration", "0.24"}, {"Delay", "0.09"}}));
    system->setAutoRemoveOnFinish(true);
    step(4);
    EXPECT_EQ(system->getParticleCount(), 0);
    step(12);
    // The burst gives 5 and 40 per second over 0.24 s gives 9.6, which is 14.6 in total and
    // expected as 15 whole particles.
    EXPECT_EQ(system->getParticleCount(), 15);
    EXPECT_FALSE(system->isActive());
    wait(0.3f);
    EXPECT_TRUE(system);
    // Both waits add up to 0.6 s, longer than the 0.5 s life, while the first alone is shorter.
    wait(0.3f);
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, AnEndlessOneIsBoundedAndStopsAndRestarts) {
    ParticleSystem* const system = add(createWith({{"Rate", "1e30"}, {"Duration", "-1"}}));
    wait(2);
    // No limit is set in the emitter, so the huge rate must run into a built-in one.
    EXPECT_EQ(system->getParticleCount(), 1000);
    system->stopSystem();
    wait(0.6f);
    EXPECT_EQ(system->getParticleCount(), 0);
    system->resetSystem();
    step();
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, OnABeatTheyMoveOnlyOnItsFramesAndKeepTheirTime) {
    // The long life keeps particles from dying during the loop, so the counts change by emission
    // alone.
    const std::map<std::string, std::string> endless{
        {"Rate", "40"}, {"Duration", "-1"}, {"Life", "5"}};
    ParticleSystem* const held = add(createWith(endless));
    ParticleSystem* const free = add(createWith(endless));
    held->setBeat(0.12f);
    int moves = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const int before = held->getParticleCount();
        step();
        const std::uint64_t now = Director::shared().getFrameCount();
        if (!isOnBeat(now, 0.12f)) {
            EXPECT_EQ(held->getParticleCount(), before) << now;
            continue;
        }
        ++moves;
        // On a beat the held system must have caught up on the skipped time, giving the same count
        // as the one updated without a beat.
        EXPECT_EQ(held->getParticleCount(), free->getParticleCount()) << now;
    }
    // Without this, the test could pass with hardly a beat compared.
    EXPECT_GE(moves, 5);
}

TEST_F(ParticleSystemTest, ParticlesStayWithWhatThePositionTypeNames) {
    // The particle is born at 2 x (100, 100) = (200, 200). Free leaves it there. Relative keeps
    // its place in the parent, which moves up by 200, giving (200, 400). Grouped also follows the
    // system to (200, 100), giving 2 x 200 and 2 x 100 + 200, or (400, 400).
    const std::pair<PositionType, Point> cases[] = {{PositionType::Free, {200, 200}},
                                                    {PositionType::Relative, {200, 400}},
                                                    {PositionType::Grouped, {400, 400}}};
    for (const auto& [type, expected] : cases) {
        Node* const parent = add(Node::create());
        parent->setScale(2);
        ParticleSystem* const system = parent->addChildAt(createWith({{"Burst", "1"}}), {100, 100});
        system->setPositionType(type);
        system->setDisplayFrame(spriteFrame("red.png"));
        step();
        system->setPosition(200, 100);
        parent->setPosition(0, 200);
        EXPECT_THAT(colorAt(expected), isNearColor(kRed)) << static_cast<int>(type);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AMissingOrMalformedFileFinishesAtOnce) {
    supply("torn.plist", "<plist><dict><key>Emitters</key><array><di");
    for (const char* file : {"absent.plist", "torn.plist"}) {
        const WeakRef<ParticleSystem> system = add(ParticleSystem::create(file));
        system->setAutoRemoveOnFinish(true);
        step();
        EXPECT_FALSE(system) << file;
    }
    // Two bad files were tried, yet just one miss is expected.
    EXPECT_EQ(takeResourceMisses().size(), 1u);
}

} // namespace
} // namespace grumbleton::engine
