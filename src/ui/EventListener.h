#pragma once
// The app-wide notifications without a payload: the language has changed
// (raised by the language list once the new language has loaded) and the
// reset button was pressed. A singleton component placed in a scene; reach
// it through EventListener::Instance(), which is nullptr when no loaded
// scene holds one.
#include "app/Singleton.h"
#include "ui/AtomicCallbackList.h"

class EventListener : public Lumetta::Utilities::SingletonComponent<EventListener> {
 public:
  // Add and remove from any thread; dispatching runs the callbacks on the
  // calling thread (the main thread in this game).
  AtomicCallbackList LanguageChangedEvents;
  AtomicCallbackList ResetButtonEvents;

  void DispatchLanguageChanged() { LanguageChangedEvents.Invoke(); }
  void DispatchResetButton() { ResetButtonEvents.Invoke(); }
};

// Registers "EventListener" for scene files. Call once at start-up.
void RegisterGameUITypes();
