// Saving and loading a full tracking queue (3000 events, the queue's limit)
// in MS-NRBF, as "tracking.bin" is written on every pause and read at start.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "services/tracking/TrackingEvent.h"

namespace {

using Lumetta::SDK::TrackingEvent;

// Events as the game makes them: a unique id each, a handful of names, one
// session, level events with the level name as value.
std::vector<TrackingEvent> FullQueue() {
  std::mt19937_64 random(7);
  std::vector<TrackingEvent> events;
  for (int i = 0; i < 3000; ++i) {
    char uuid[40];
    std::snprintf(uuid, sizeof uuid, "%08x-%04x-4%03x-a%03x-%012llx", static_cast<unsigned>(random()),
                  static_cast<unsigned>(random() & 0xFFFF), static_cast<unsigned>(random() & 0xFFF),
                  static_cast<unsigned>(random() & 0xFFF), static_cast<unsigned long long>(random() & 0xFFFFFFFFFFFF));
    TrackingEvent event{uuid,
                        "level_attempts_" + std::to_string(i / 4),
                        "LegSpin_" + std::to_string(i % 5 + 1),
                        1718000000000 + i * 1500,
                        "5b1f0c7e-2a3d-4e5f-8a9b-0c1d2e3f4a5b",
                        "localConfig",
                        "1.2.0-42",
                        std::nullopt};
    if (i % 10 == 0) {
      event.eventName = "impression_interstitial";
      event.value = "3";
      event.level = std::to_string(i / 10);
    }
    events.push_back(std::move(event));
  }
  return events;
}

void BM_SaveTrackingQueue(benchmark::State& state) {
  std::vector<TrackingEvent> events = FullQueue();
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> stream = Lumetta::SDK::EncodeTrackingEvents(events);
    bytes = stream.size();
    benchmark::DoNotOptimize(stream.data());
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveTrackingQueue)->Unit(benchmark::kMillisecond);

void BM_LoadTrackingQueue(benchmark::State& state) {
  std::vector<uint8_t> stream = Lumetta::SDK::EncodeTrackingEvents(FullQueue());
  for (auto _ : state) {
    std::vector<TrackingEvent> events = Lumetta::SDK::DecodeTrackingEvents(stream);
    benchmark::DoNotOptimize(events.data());
  }
  state.counters["stream_bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_LoadTrackingQueue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
