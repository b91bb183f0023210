#pragma once
// Methods bound by name in scene files: buttons, event triggers and
// animation events call them. In a file a bound event is a list of calls:
//   [{"target": {"$ref": "Panel/Next"}, "component": "ResultView",
//     "method": "OnClickNext", "arg": 3}]
// "component" may be left out: then every component of the target object
// with a method of that name is called (as animation events do).
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/field_io_fwd.h"
#include "engine/core/type_info.h"

namespace engine {

struct BoundCall {
  Ref<GameObject> target;
  std::string component;  // registered type name, or empty for "any"
  std::string method;
  MethodArg arg;
};

class BoundEvent {
 public:
  std::vector<BoundCall> calls;
  // Handlers added from code, called after the bound calls.
  Event<BaseEventData*> runtime;
  // Calls every bound method; methods taking BaseEventData* get `data`.
  void Invoke(BaseEventData* data = nullptr) const;
};

// Calls `method` on the components of `go` that have it (all of them, or
// only those of type `componentType` when given). Returns how many were called.
int CallMethodByName(GameObject& go, const std::string& method, const MethodArg& arg = {},
                     const std::string& componentType = "", BaseEventData* eventData = nullptr);

template <>
struct FieldIO<MethodArg> {
  static void Read(const nlohmann::json& v, MethodArg& out, ReadContext& ctx);
  static void Copy(const MethodArg& from, MethodArg& to, CloneContext& ctx);
};

template <>
struct FieldIO<BoundEvent> {
  static void Read(const nlohmann::json& v, BoundEvent& out, ReadContext& ctx);
  static void Copy(const BoundEvent& from, BoundEvent& to, CloneContext& ctx);
};

}  // namespace engine
