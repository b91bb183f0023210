/*
 * Makes the event family usable from scene files: it converts payloads into arguments for bound
 * methods and registers asset loaders, listeners and dispatchers under their names. At run time a
 * dispatcher raises its channel, which calls the registered listeners, and these pass the
 * converted payload on to their bound calls.
 */
#include "ui/EventChannels.h"

#include "engine/core/type_registry.h"

// These overloads win over the header's template for their exact types. A BoolEvent raised with
// true thus hands true to the bound method, while a VectorEvent gets the template's empty
// argument, and the listener falls back to the argument configured in the call.
engine::MethodArg ToMethodArg(bool v) { return engine::MethodArg::Bool(v); }
engine::MethodArg ToMethodArg(int v) { return engine::MethodArg::Int(v); }
engine::MethodArg ToMethodArg(float v) { return engine::MethodArg::Float(v); }
engine::MethodArg ToMethodArg(const std::string& v) { return engine::MethodArg::String(v); }

namespace {

// A channel asset file holds nothing but its identity; each path is one
// channel for the whole run (the asset cache keeps it).
template <class Channel>
void RegisterChannel() {
  engine::RegisterAssetLoader<Channel>([](const std::string&) { return std::make_shared<Channel>(); });
}

template <class L>
void RegisterListener(const std::string& name) {
  engine::RegisterComponent<L>(name).Field("Event", &L::Event).Field("Response", &L::Response);
}

template <class D>
void RegisterDispatcher(const std::string& name) {
  // Only the channel field is exposed here; OnTriggerEvent isn't registered as a method, so
  // raising is left to code.
  engine::RegisterComponent<D>(name).Field("RaiseEvent", &D::RaiseEvent);
}

}  // namespace

void RegisterEventChannelTypes() {
  RegisterChannel<BasicEvent>();
  RegisterChannel<BoolEvent>();
  RegisterChannel<IntEvent>();
  RegisterChannel<FloatEvent>();
  RegisterChannel<StringEvent>();
  RegisterChannel<VectorEvent>();
  RegisterChannel<RectEvent>();
  RegisterChannel<TextureEvent>();
  RegisterChannel<StringArrayEvent>();
  RegisterChannel<AudioClipEvent>();
  RegisterListener<BasicEventListener>("BasicEventListener");
  RegisterListener<BoolEventListener>("BoolEventListener");
  RegisterListener<IntEventListener>("IntEventListener");
  RegisterListener<FloatEventListener>("FloatEventListener");
  RegisterListener<StringEventListener>("StringEventListener");
  RegisterListener<VectorEventListener>("VectorEventListener");
  RegisterListener<RectEventListener>("RectEventListener");
  RegisterListener<TextureEventListener>("TextureEventListener");
  RegisterListener<StringArrayEventListener>("StringArrayEventListener");
  RegisterListener<AudioClipEventListener>("AudioClipEventListener");
  // The three dispatchers registered by hand also expose OnTriggerEvent, through wrappers that
  // take nothing, a bool or a float by value instead of the base's const reference. The cast pins
  // the signature without parameters.
  engine::RegisterComponent<BasicEventDispatcher>("BasicEventDispatcher")
      .Field("RaiseEvent", &BasicEventDispatcher::RaiseEvent)
      .Method("OnTriggerEvent", static_cast<void (BasicEventDispatcher::*)()>(&BasicEventDispatcher::OnTriggerEvent));
  engine::RegisterComponent<BoolEventDispatcher>("BoolEventDispatcher")
      .Field("RaiseEvent", &BoolEventDispatcher::RaiseEvent)
      .Method("OnTriggerEvent", &BoolEventDispatcher::OnTriggerEvent);
  engine::RegisterComponent<FloatEventDispatcher>("FloatEventDispatcher")
      .Field("RaiseEvent", &FloatEventDispatcher::RaiseEvent)
      .Method("OnTriggerEvent", &FloatEventDispatcher::OnTriggerEvent);
  RegisterDispatcher<VectorEventDispatcher>("VectorEventDispatcher");
  RegisterDispatcher<AudioClipEventDispatcher>("AudioClipEventDispatcher");
}
