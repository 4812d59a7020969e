/*
 * Checks in which order an event calls its handlers and when adding or removing one takes effect.
 * Handlers push a word into a shared vector, so after a raise its contents are the calls in order;
 * it is cleared before a second raise to judge that one alone. Persistent handlers outlive
 * removeAllListeners, while single listeners go by the id addListener returned.
 */
#include "platform/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sv {
namespace {

using ::testing::ElementsAre;

TEST(Event, BoundHandlersRunFirstThenAddedListenersInTheOrderAdded) {
    Event event;
    std::vector<std::string> calls;
    event.addListener([&] { calls.push_back("added 1"); }, "ads.close");
    // Bound after the first listener yet expected before it: the kind of handler decides, not the
    // time it was registered.
    event.addPersistent("GameManager.Pushtoroom1", [&] { calls.push_back("bound"); });
    event.addListener([&] { calls.push_back("added 2"); });
    event.invoke();
    EXPECT_THAT(calls, ElementsAre("bound", "added 1", "added 2"));
    EXPECT_THAT(event.names(), ElementsAre("GameManager.Pushtoroom1", "ads.close")) << "unnamed listeners are not listed";
}

TEST(Event, RemovedListenersAreNotCalledAndBoundHandlersStay) {
    Event event;
    std::vector<std::string> calls;
    event.addPersistent("bound", [&] { calls.push_back("bound"); });
    const auto first = event.addListener([&] { calls.push_back("first"); });
    event.addListener([&] { calls.push_back("second"); });
    event.removeListener(first);
    event.removeListener(first);  // twice is harmless
    event.invoke();
    EXPECT_THAT(calls, ElementsAre("bound", "second"));

    calls.clear();
    event.removeAllListeners();
    event.invoke();
    EXPECT_THAT(calls, ElementsAre("bound"));
}

TEST(Event, ListenersChangedWhileTheEventIsRaisedTakeEffectFromTheNextRaise) {
    Event event;
    std::vector<std::string> calls;
    // The ids are captured by reference because they are assigned only after the first handler has
    // been created.
    Event::ListenerId self = 0, victim = 0;
    bool added = false;
    self = event.addListener([&] {
        calls.push_back("self");
        event.removeListener(self);
        event.removeListener(victim);
        if (!added) event.addListener([&] { calls.push_back("newcomer"); });
        added = true;
    });
    victim = event.addListener([&] { calls.push_back("victim"); });
    event.invoke();
    // The victim still runs in the raise that removes it, and the newcomer waits for the next.
    EXPECT_THAT(calls, ElementsAre("self", "victim"));

    calls.clear();
    event.invoke();
    EXPECT_THAT(calls, ElementsAre("newcomer"));
}

}  // namespace
}  // namespace sv
