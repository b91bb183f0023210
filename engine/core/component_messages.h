#pragma once
// Calling a hook on the components of an object from engine code that
// delivers events (physics contacts): the component list is taken first, so
// a hook may add, remove, disable or destroy components; the others are
// called only while they are still enabled and alive, and nothing is called
// on an object whose destruction (or an ancestor's) has been requested.
#include <functional>

namespace engine {

class Component;
class GameObject;

// Calls `hook` on every enabled component of `go`, in component order.
void SendToComponents(GameObject& go, const std::function<void(Component&)>& hook);

// Whether Destroy was called on `go` or one of its ancestors (the object
// lives on until the end of the frame).
bool IsBeingDestroyed(const GameObject& go);

}  // namespace engine
