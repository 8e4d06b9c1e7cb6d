
/*
 * Checks through a string of what was heard which observers a post reaches, with what payload and
 * in what order, also when observers come and go during the post.
 */
#include "support/ScreenTest.h"

namespace grumbleton {
namespace {

using namespace engine;

struct Message {
    virtual ~Message() = default;
};

struct Greeting : Message {
    std::string text = "hello";
};

struct Listener : Trackable {
    void onGreeting(const Greeting& greeting) { heard += greeting.text; }
    void onAnything(Message* message) { heard += message != nullptr ? "some" : "none"; }
    std::string heard;
};

TEST(NotificationCenterTest, HandsOverThePayloadAsItsPostedOrActualType) {
    NotificationCenter center;
    Listener exact;
    Listener general;
    center.addObserver(&exact, "news", &Listener::onGreeting);
    // A second observer for the same target and name is not taken: `exact` hears "hello" alone,
    // never "some" or "none".
    center.addObserver(&exact, "news", &Listener::onAnything);
    center.addObserver(&general, "news", &Listener::onAnything);

    Greeting greeting;
    center.post("news", static_cast<Message*>(&greeting));
    // Without a payload `onGreeting` has nothing to bind its reference to and is skipped, while
    // `onAnything` gets null.
    center.post("news");
    center.post("other", &greeting);
    EXPECT_EQ(exact.heard, "hello");
    EXPECT_EQ(general.heard, "somenone");
}

TEST(NotificationCenterTest, ObserversMayChangeDuringAPost) {
    NotificationCenter center;
    std::string order;
    Listener first;
    Listener removed;
    Listener added;
    Listener last;
    auto destroyed = std::make_unique<Listener>();
    center.addObserver(&first, "news", [&] {
        order += "a";
        center.removeObserver(&first, "news");
        center.removeAllObservers(&removed);
        // Destroyed without being removed, it must still not be called.
        destroyed.reset();
        center.addObserver(&added, "news", [&] { order += "e"; });
    });
    center.addObserver(&removed, "news", [&] { order += "b"; });
    center.addObserver(destroyed.get(), "news", [&] { order += "c"; });
    center.addObserver(&last, "news", [&] { order += "d"; });
    center.post("news");
    center.post("news");
    // The first post gives "ad", as `added` waits for the next, which gives "de".
    EXPECT_EQ(order, "adde");
}

} // namespace
} // namespace grumbleton
