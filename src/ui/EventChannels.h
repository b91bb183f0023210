#pragma once
// Event channels: shared assets of one payload type that code or a
// dispatcher raises and that every enabled listener pointing at the same
// channel answers with its configured response. Channels are loaded as
// assets ({"$asset": "Events/InitFireBase.event.json"}), so every scene
// that names the same file shares one channel.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/bound_event.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"

// Whether a channel calls its listeners newest first (all but strings).
enum class RaiseOrder { LastRegisteredFirst, FirstRegisteredFirst };

template <class Payload>
class EventListenerBase;

template <class Payload, RaiseOrder Order = RaiseOrder::LastRegisteredFirst>
class EventChannel {
 public:
  using Listener = EventListenerBase<Payload>;
  void RegisterListener(Listener* l) {
    if (std::find(eventListeners.begin(), eventListeners.end(), l) == eventListeners.end()) eventListeners.push_back(l);
  }
  void UnregisterListener(Listener* l) { std::erase(eventListeners, l); }
  // Walks the list over the count taken at the start, so a listener that
  // unregisters itself during its response does not disturb the walk.
  void Raise(const Payload& payload) {
    const size_t count = eventListeners.size();
    if constexpr (Order == RaiseOrder::LastRegisteredFirst) {
      for (size_t i = count; i-- > 0;)
        if (i < eventListeners.size()) eventListeners[i]->OnEventRaised(payload);
    } else {
      for (size_t i = 0; i < count && i < eventListeners.size(); ++i) eventListeners[i]->OnEventRaised(payload);
    }
  }
  std::vector<Listener*> eventListeners;
};

// The payload handed to methods bound in the scene, where it fits one.
engine::MethodArg ToMethodArg(bool v);
engine::MethodArg ToMethodArg(int v);
engine::MethodArg ToMethodArg(float v);
engine::MethodArg ToMethodArg(const std::string& v);
template <class T>
engine::MethodArg ToMethodArg(const T&) {
  return {};
}

// The listener side shared by every family: registers while enabled and
// answers with `Response` (scene-bound calls) and `OnRaised` (code).
template <class Payload>
class EventListenerBase : public engine::Component {
 public:
  engine::BoundEvent Response;
  engine::Event<const Payload&> OnRaised;
  virtual void OnEventRaised(const Payload& payload) {
    for (engine::BoundCall call : Response.calls) {
      if (GameObject* go = call.target.Get()) {
        engine::MethodArg arg = ToMethodArg(payload);
        engine::CallMethodByName(*go, call.method, arg.kind == engine::MethodArg::Kind::None ? call.arg : arg,
                                 call.component);
      }
    }
    OnRaised.Invoke(payload);
  }

 protected:
  using GameObject = engine::GameObject;
};

template <class Channel, class Payload>
class ChannelListener : public EventListenerBase<Payload> {
 public:
  std::shared_ptr<Channel> Event;
  void OnEnable() override {
    if (Event) Event->RegisterListener(this);
  }
  void OnDisable() override {
    if (Event) Event->UnregisterListener(this);
  }
};

template <class Channel, class Payload>
class ChannelDispatcher : public engine::Component {
 public:
  std::shared_ptr<Channel> RaiseEvent;
  void OnTriggerEvent(const Payload& payload) {
    if (RaiseEvent) RaiseEvent->Raise(payload);
  }
};

// The basic family carries no payload.
struct NoPayload {};

class BasicEvent : public EventChannel<NoPayload> {
 public:
  using EventChannel::Raise;
  void Raise() { EventChannel::Raise(NoPayload{}); }
};
class BoolEvent : public EventChannel<bool> {};
class IntEvent : public EventChannel<int32_t> {};
class FloatEvent : public EventChannel<float> {};
class StringEvent : public EventChannel<std::string, RaiseOrder::FirstRegisteredFirst> {};
class VectorEvent : public EventChannel<engine::Vec3> {};
class RectEvent : public EventChannel<engine::Rect> {};
class TextureEvent : public EventChannel<std::shared_ptr<engine::Texture>> {};
class StringArrayEvent : public EventChannel<std::vector<std::string>> {};
class AudioClipEvent : public EventChannel<std::shared_ptr<engine::AudioClip>> {};

class BasicEventListener : public ChannelListener<BasicEvent, NoPayload> {};
class BoolEventListener : public ChannelListener<BoolEvent, bool> {};
class IntEventListener : public ChannelListener<IntEvent, int32_t> {};
class FloatEventListener : public ChannelListener<FloatEvent, float> {};
class StringEventListener : public ChannelListener<StringEvent, std::string> {};
class VectorEventListener : public ChannelListener<VectorEvent, engine::Vec3> {};
class RectEventListener : public ChannelListener<RectEvent, engine::Rect> {};
class TextureEventListener : public ChannelListener<TextureEvent, std::shared_ptr<engine::Texture>> {};
class StringArrayEventListener : public ChannelListener<StringArrayEvent, std::vector<std::string>> {};
class AudioClipEventListener : public ChannelListener<AudioClipEvent, std::shared_ptr<engine::AudioClip>> {};

class BasicEventDispatcher : public ChannelDispatcher<BasicEvent, NoPayload> {
 public:
  void OnTriggerEvent() { ChannelDispatcher::OnTriggerEvent({}); }
};
class BoolEventDispatcher : public ChannelDispatcher<BoolEvent, bool> {
 public:
  void OnTriggerEvent(bool v) { ChannelDispatcher::OnTriggerEvent(v); }
};
class FloatEventDispatcher : public ChannelDispatcher<FloatEvent, float> {
 public:
  void OnTriggerEvent(float v) { ChannelDispatcher::OnTriggerEvent(v); }
};
class VectorEventDispatcher : public ChannelDispatcher<VectorEvent, engine::Vec3> {};
class AudioClipEventDispatcher : public ChannelDispatcher<AudioClipEvent, std::shared_ptr<engine::AudioClip>> {};

// Registers the listener and dispatcher types and the channel asset loaders.
void RegisterEventChannelTypes();
