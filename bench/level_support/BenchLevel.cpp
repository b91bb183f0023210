/*
 * Forwards set-up and bot input to bench_support; engine_ is declared before touches_, so the
 * engine exists when the set-up runs.
 */
#include "bench/level_support/BenchLevel.h"

#include "bench/level_support/ProgramSetUp.h"

BenchLevel::BenchLevel() : touches_(&bench_support::SetUpAsTheProgram()) {}

bool BenchLevel::QueueBotInput(const std::string& level, std::string& error) {
  return bench_support::QueueBotInput(*touches_, level, error);
}
