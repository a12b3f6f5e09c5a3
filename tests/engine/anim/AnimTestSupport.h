#pragma once
// Shared pieces of the animation tests: an engine with the animation system,
// an event recorder, a visual that records what clips write to it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedVisual.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace animtest {

// Records every event it hears; `handler` may act on one (deactivate, Play...).
class EventRecorder : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  struct Heard {
    std::string name;
    engine::AnimationEventArg arg;
    long long frame;
  };
  bool OnAnimationEvent(std::string_view name, const engine::AnimationEventArg& arg) override {
    // The name is copied because a string_view need not outlive the call. The event is stored
    // before the handler runs, so it stays on record even when the handler deactivates the object
    // or starts another state.
    heard.push_back({std::string(name), arg, engine::Time::frameCount()});
    if (handler) handler(name, arg);
    return true;
  }
  // Names heard in frame `frame`, comma separated.
  std::string InFrame(long long frame) const {
    std::string out;
    for (const Heard& h : heard)
      if (h.frame == frame) out += (out.empty() ? "" : ",") + h.name;
    return out;
  }
  std::string All() const {
    std::string out;
    for (const Heard& h : heard) out += (out.empty() ? "" : ",") + h.name;
    return out;
  }
  std::vector<Heard> heard;
  std::function<void(std::string_view, const engine::AnimationEventArg&)> handler;
};

class RecordingVisual : public engine::Component, public engine::IAnimatedVisual {
 public:
  engine::Color GetAnimatedColor() const override { return color; }
  void SetAnimatedColor(engine::Color c) override { color = c; }
  void SetAnimatedSprite(std::string_view name) override {
    sprite = std::string(name);
    // Counts writes, not changes: setting the same sprite name twice adds two.
    ++spriteSets;
  }
  engine::Color color = engine::Color::white();
  std::string sprite;
  int spriteSets = 0;
};

class LogLines {
 public:
  LogLines() {
    // The sink is global and holds a pointer to this object, so the destructor has to remove it.
    // Use one LogLines at a time, since destroying either of two would clear the sink for both.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) lines.emplace_back(text);
    });
  }
  ~LogLines() { engine::Log::SetSink({}); }
  bool Contains(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

class AnimFixture : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    // The base class goes first because eng() is used on the next line.
    EngineFixture::SetUp();
    system = &eng().AddSystem<engine::AnimationSystem>();
    engine::Time::timeScale(1.0f);
  }
  void TearDown() override {
    engine::Time::timeScale(1.0f);
    EngineFixture::TearDown();
  }
  engine::AnimationSystem* system = nullptr;
};

// A finalised controller with one state "s" over `clip`.
inline std::shared_ptr<engine::AnimatorController> OneState(std::shared_ptr<engine::AnimationClip> clip,
                                                            engine::StateEndAction end) {
  auto c = std::make_shared<engine::AnimatorController>("one");
  c->AddState("s", std::move(clip), end);
  // A controller that fails to finalise marks the test as failed but is still returned, so the
  // caller runs on.
  const std::string e = c->Finalize();
  if (!e.empty()) ADD_FAILURE() << e;
  return c;
}

}  // namespace animtest
