/*
 * Gives each object its instance id and the shared life flag, cleared on destruction.
 */
#include "engine/core/object.h"

#include <atomic>

namespace engine {

static std::atomic<uint64_t> g_nextInstanceId{1};

Object::Object() : alive_(std::make_shared<bool>(true)), id_(g_nextInstanceId++) {}

Object::~Object() { *alive_ = false; }

}  // namespace engine
