#pragma once
// The five singleton bases of the game's services. Each holds one static
// reference to the instance of T, reached through T::Instance().
//
//   base                              T is              made by                   survives scene loads  second copy
//   Singleton<T>                      plain object      first Instance()          yes                   -
//   SingletonComponent<T>             scene component   the scene                 no                    destroyed on
//   creation SingletonPersistent<T>            scene component   the start-up scene        yes destroyed on creation
//   SingletonPersistentAutoCreate<T>  scene component   first Instance(), found   yes                   destroyed on
//   creation
//                                                       or created
//   SingletonComponentAutoCreate<T>   scene component   first Instance(), found   no                    -
//                                                       or created
// Main thread only; the static references are not locked.
#include <memory>
#include <string>

#include "engine/core/engine.h"

namespace Lumetta::Utilities {

// The short name of a type ("GameApplication" for Lumetta::GameApplication),
// used in the singletons' log lines and as the name of created objects.
std::string ShortTypeName(const std::type_info& type);
// Log lines of the singleton bases (tag "[Lumetta]").
void LogSingletonInfo(const std::string& message);
void LogSingletonError(const std::string& message);

template <class T>
class Singleton {
 public:
  // The instance, made with the default constructor on first use.
  static T& Instance() {
    if (!instance_) instance_.reset(new T());
    return *instance_;
  }
  // Drops the instance so the next Instance() makes a new one (tests, reset).
  static void ResetInstance() { instance_.reset(); }

 protected:
  Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
};

// The two bases whose instance is placed in a scene: the first copy to wake
// becomes the instance and a later copy destroys its own object. The
// persistent one also leaves its parent and survives scene loads.
template <class T, bool Persistent>
class SingletonPlaced : public engine::Component {
 public:
  // The stored instance; nullptr when none was placed in a loaded scene.
  // It reads empty once the instance is destroyed with its scene.
  static T* Instance() { return instance_.Get(); }
  static void SetInstance(T* instance) { instance_ = engine::Ref<T>(instance); }

  void Awake() override {
    if (instance_ && instance_.Get() != this) {
      engine::GameObject::Destroy(&gameObject());
      return;
    }
    instance_ = engine::Ref<T>(static_cast<T*>(this));
    if constexpr (Persistent) {
      transform().SetParent(nullptr, true);
      engine::Engine::Current().DontDestroyOnLoad(&gameObject());
    }
  }

 private:
  static inline engine::Ref<T> instance_;
};

template <class T>
using SingletonComponent = SingletonPlaced<T, false>;
template <class T>
using SingletonPersistent = SingletonPlaced<T, true>;

// Shared lookup of the two auto-creating bases: find the first T in the
// loaded scenes, or make an object named after the type holding a new T.
template <class T>
T* FindOrCreateSingleton() {
  const std::string name = ShortTypeName(typeid(T));
  LogSingletonInfo("Don't have " + name + " on Scene");
  std::vector<T*> found = engine::Engine::Current().FindObjectsOfType<T>();
  if (found.size() > 1) LogSingletonError("There is more than one " + name + " in the scene.");
  if (!found.empty()) return found.front();
  return engine::GameObject::Create(name)->AddComponent<T>();
}

template <class T>
class SingletonPersistentAutoCreate : public engine::Component {
 public:
  static T* Instance() {
    if (!instance_) {
      T* t = FindOrCreateSingleton<T>();
      instance_ = engine::Ref<T>(t);
      t->transform().SetParent(nullptr, true);
      engine::Engine::Current().DontDestroyOnLoad(&t->gameObject());
    }
    return instance_.Get();
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

  // A copy made while an instance is stored is destroyed; registration
  // itself happens only through Instance().
  void Awake() override {
    if (instance_ && instance_.Get() != this) engine::GameObject::Destroy(&gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
};

template <class T>
class SingletonComponentAutoCreate : public engine::Component {
 public:
  static T* Instance() {
    if (!instance_) instance_ = engine::Ref<T>(FindOrCreateSingleton<T>());
    return instance_.Get();
  }
  static bool HasInstance() { return static_cast<bool>(instance_); }

  // The reference reads empty once the object is destroyed; on quit it is
  // dropped so nothing reaches a dying instance.
  void OnApplicationQuit() override { instance_.Reset(); }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace Lumetta::Utilities
