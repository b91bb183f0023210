/*
 * Calls component methods by name, as bound in data, and reads and clones those bindings. Invoke
 * goes through the bound calls in order, passing each to CallMethodByName, and then runs the
 * runtime listeners. The Read functions fill the calls from JSON, while the Copy functions remap
 * object references for a clone.
 */
#include "engine/core/bound_event.h"

#include <nlohmann/json.hpp>

#include "engine/core/field_io.h"
#include "engine/core/log.h"

namespace engine {

int CallMethodByName(GameObject& go, const std::string& method, const MethodArg& arg, const std::string& componentType,
                     BaseEventData* eventData) {
  int called = 0;
  // The targets are collected before any call, because a called method may add or remove
  // components and upset a loop over the live list. An empty componentType selects every component
  // that has type info.
  std::vector<Ref<Component>> targets;
  for (const auto& c : go.components())
    if (c->typeInfo() && (componentType.empty() || c->typeInfo()->name == componentType)) targets.emplace_back(c.get());
  for (Ref<Component>& r : targets) {
    Component* c = r.Get();
    // An earlier call in this loop may have destroyed this component.
    if (!c) continue;
    if (const MethodInfo* m = c->typeInfo()->FindMethod(method)) {
      if (m->arg == MethodArg::Kind::EventData) {
        // A method that takes event data gets it in place of the bound argument; the change is
        // made on a copy because `arg` is shared by all targets.
        MethodArg withData = arg;
        withData.kind = MethodArg::Kind::EventData;
        withData.eventData = eventData;
        m->call(c, withData);
      } else {
        m->call(c, arg);
      }
      ++called;
    }
  }
  return called;
}

void BoundEvent::Invoke(BaseEventData* data) const {
  for (const BoundCall& call : calls) {
    GameObject* go = call.target.Get();
    if (!go) continue;  // the target was destroyed: nothing to call
    // A return of 0 means that no matching component has the method, which is worth a warning but
    // does not stop the remaining calls.
    if (CallMethodByName(*go, call.method, call.arg, call.component, data) == 0)
      LogWarning("bound method \"" + call.method + "\" not found on \"" + go->name + "\"");
  }
  runtime.Invoke(data);
}

void FieldIO<MethodArg>::Read(const nlohmann::json& v, MethodArg& out, ReadContext& ctx) {
  out = {};
  if (v.is_null()) return;
  if (v.is_boolean()) {
    out.kind = MethodArg::Kind::Bool;
    out.boolValue = v.get<bool>();
  } else if (v.is_number_integer()) {
    out.kind = MethodArg::Kind::Int;
    out.intValue = v.get<int>();
    // Fills both fields, so a bound 3 can also be read as 3.0 by a method that wants a float.
    out.floatValue = static_cast<float>(out.intValue);
  } else if (v.is_number()) {
    out.kind = MethodArg::Kind::Float;
    out.floatValue = v.get<float>();
  } else if (v.is_string()) {
    out.kind = MethodArg::Kind::String;
    out.stringValue = v.get<std::string>();
  } else if (v.is_object() && v.contains("$ref")) {
    out.kind = MethodArg::Kind::Object;
    MethodArg* target = &out;
    // The callback keeps the address of `out`, so the argument must not move before the reference
    // is resolved.
    field_io_detail::QueueRef(v, ctx, [target](GameObject* go) { target->objectValue = Ref<Object>(go); });
  } else {
    ctx.Error("expected a number, bool, string or {\"$ref\": ...} argument");
  }
}

void FieldIO<MethodArg>::Copy(const MethodArg& from, MethodArg& to, CloneContext& ctx) {
  to = from;
  // The plain copy above still points at the source's object; this swaps in the one RemapObject
  // gives for the clone.
  to.objectValue = Ref<Object>(field_io_detail::RemapObject(ctx, from.objectValue.Get()));
}

void FieldIO<BoundEvent>::Read(const nlohmann::json& v, BoundEvent& out, ReadContext& ctx) {
  if (!v.is_array()) return ctx.Error("expected a list of bound calls");
  // Sized once up front: growing the list during the loop could move arguments whose addresses are
  // held by queued references.
  out.calls.assign(v.size(), {});
  for (size_t i = 0; i < v.size(); ++i) {
    const nlohmann::json& c = v[i];
    BoundCall& call = out.calls[i];
    if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
      ctx.Error("a bound call needs a \"method\" name");
      // The bad entry stays in the list with an empty method name, and reading goes on with the
      // next one.
      continue;
    }
    call.method = c["method"].get<std::string>();
    if (c.contains("component")) FieldIO<std::string>::Read(c["component"], call.component, ctx);
    if (c.contains("target")) FieldIO<Ref<GameObject>>::Read(c["target"], call.target, ctx);
    if (c.contains("arg")) FieldIO<MethodArg>::Read(c["arg"], call.arg, ctx);
  }
}

void FieldIO<BoundEvent>::Copy(const BoundEvent& from, BoundEvent& to, CloneContext& ctx) {
  // Brings over method and component names; targets and arguments are then remapped one by one.
  // Runtime listeners are not copied.
  to.calls = from.calls;
  for (size_t i = 0; i < to.calls.size(); ++i) {
    FieldIO<Ref<GameObject>>::Copy(from.calls[i].target, to.calls[i].target, ctx);
    FieldIO<MethodArg>::Copy(from.calls[i].arg, to.calls[i].arg, ctx);
  }
}

}  // namespace engine
