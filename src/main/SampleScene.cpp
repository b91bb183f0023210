/*
 * Supplies three independent components for trying out the frame loop, tasks and touch input
 * without the game. They share no state except that Report looks for a child object named
 * "Spinner" and prints its angle. RegisterSampleTypes makes them and their tunable fields known by
 * name.
 */
#include "main/SampleScene.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"

namespace drawgame {
namespace {

using namespace engine;

// Turns its object about Z at a steady rate.
class Spin : public Component {
 public:
  float degreesPerSecond = 45;
  void Update() override {
    // Scaling by the frame time keeps the speed independent of the frame rate: 45 degrees per
    // second at 60 frames per second is 0.75 degrees a frame.
    transform().SetLocalRotation(transform().localRotation() *
                                 QuatAngleAxis(degreesPerSecond * Time::deltaTime(), {0, 0, 1}));
  }
};

// Prints the spinner's angle every `reportEvery` seconds, as a task.
class Report : public Component {
 public:
  float reportEvery = 1;
  void Start() override { StartTask(Loop()); }

 private:
  Task Loop() {
    for (;;) {
      // Waiting comes first, so nothing is printed at time zero.
      co_await WaitForSeconds(reportEvery);
      // Looked up anew on each pass; without a spinner the angle prints as 0.0.
      Transform* spinner = transform().Find("Spinner");
      std::printf("sample: t=%.2fs spinner at %.1f degrees\n", Time::time(),
                  spinner ? spinner->localEulerAngles().z : 0.0f);
    }
  }
};

// Prints every press and release it sees.
class TouchTrace : public Component {
 public:
  void Update() override {
    const Input& input = Input::Get();
    for (const Touch& t : input.touches()) {
      if (t.phase == TouchPhase::Began)
        std::printf("sample: finger %d down at (%.0f, %.0f)\n", t.fingerId, t.position.x, t.position.y);
      if (t.phase == TouchPhase::Ended)
        std::printf("sample: finger %d up at (%.0f, %.0f)\n", t.fingerId, t.position.x, t.position.y);
    }
  }
};

}  // namespace

void RegisterSampleTypes() {
  RegisterComponent<Spin>("Sample.Spin").Field("degreesPerSecond", &Spin::degreesPerSecond);
  RegisterComponent<Report>("Sample.Report").Field("reportEvery", &Report::reportEvery);
  RegisterComponent<TouchTrace>("Sample.TouchTrace");
}

}  // namespace drawgame
