/*
 * Checks the order in which event channels call their listeners and how registering and
 * unregistering change it. The channel tests build listeners through one helper, whose callback
 * appends the listener's name to a log, then raise the channel and compare the log. The last test
 * changes one callback list from four threads while the main thread dispatches it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/engine.h"
#include "ui/EventChannels.h"
#include "ui/EventListener.h"

using namespace engine;

namespace {

template <class Listener, class Channel>
Listener* MakeListener(const std::shared_ptr<Channel>& channel, const std::string& name,
                       std::vector<std::string>& log) {
  GameObject* go = GameObject::Create(name);
  // Inactive during setup, so the listener already has its channel and callback when activation
  // registers it.
  go->SetActive(false);
  auto* l = go->AddComponent<Listener>();
  l->Event = channel;
  l->OnRaised.Add([&log, name](const auto&) { log.push_back(name); });
  go->SetActive(true);
  return l;
}

TEST(EventChannelsTest, RaiseOrderPerFamily) {
  Engine engine;
  std::vector<std::string> boolLog, stringLog;
  auto boolChannel = std::make_shared<BoolEvent>();
  auto stringChannel = std::make_shared<StringEvent>();
  MakeListener<BoolEventListener>(boolChannel, "A", boolLog);
  MakeListener<BoolEventListener>(boolChannel, "B", boolLog);
  MakeListener<StringEventListener>(stringChannel, "A", stringLog);
  MakeListener<StringEventListener>(stringChannel, "B", stringLog);
  boolChannel->Raise(true);
  stringChannel->Raise("x");
  // A registered before B on both channels, yet the bool channel calls the latest first and the
  // string channel the earliest first.
  EXPECT_EQ(boolLog, (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(stringLog, (std::vector<std::string>{"A", "B"}));
}

TEST(EventChannelsTest, DuplicateRegistrationAndReenabling) {
  Engine engine;
  std::vector<std::string> log;
  auto channel = std::make_shared<BasicEvent>();
  BasicEventListener* a = MakeListener<BasicEventListener>(channel, "A", log);
  MakeListener<BasicEventListener>(channel, "B", log);
  channel->RegisterListener(a);
  channel->Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A"})) << "registered twice, called once";
  log.clear();
  a->SetEnabled(false);
  channel->Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"B"})) << "a disabled listener is not called";
  log.clear();
  a->SetEnabled(true);
  channel->Raise();
  // A left and came back behind B, so the list is B, A; called from the end, that gives A, B.
  EXPECT_EQ(log, (std::vector<std::string>{"A", "B"})) << "re-enabled, it is registered again at the end";
}

TEST(EventChannelsTest, ListenerUnregisteringDuringRaiseDoesNotDisturbTheWalk) {
  Engine engine;
  std::vector<std::string> log;
  auto channel = std::make_shared<IntEvent>();
  MakeListener<IntEventListener>(channel, "A", log);
  IntEventListener* b = MakeListener<IntEventListener>(channel, "B", log);
  // Takes B out of the channel while the raise is under way; A, still to be called, must not be
  // skipped.
  b->OnRaised.Add([b](const int&) { b->SetEnabled(false); });
  channel->Raise(3);
  EXPECT_EQ(log, (std::vector<std::string>{"B", "A"}));
}

TEST(EventListenerTest, CallbackListsChangeSafelyFromOtherThreads) {
  CallbackList list;
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 500; ++i) {
        const auto id = list.add([&] { ++calls; });
        // Odd i removes the callback just added, so each thread leaves 250 of its 500.
        if (i % 2) list.remove(id);
      }
    });
  for (int i = 0; i < 200; ++i) list.Dispatch();
  for (auto& th : threads) th.join();
  EXPECT_EQ(list.size(), 4u * 250u) << "every add and remove survived the races";
  // The count so far depends on thread timing; from zero, one dispatch must give exactly 1000.
  calls = 0;
  list.Dispatch();
  EXPECT_EQ(calls, 1000);
}

}  // namespace
