/*
 * Builds a UI scene in code and feeds it pointer samples one frame at a time. The fixture starts
 * the engine, adds a UiSystem fixed at 800 by 600 and installs a font whose metrics are plain
 * arithmetic. A test makes a canvas first, hangs rects under its transform and then sends
 * gestures, which all pass through Sample.
 */
#pragma once
// Shared pieces of the UI tests: an engine with a UiSystem on a fixed screen,
// element builders, pointer gestures, and a monospace font without glyph images.
#include <string>

#include "support/EngineFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// Every glyph is 0.5 em wide and 1 em high; a line is 1.2 em.
class MonoFont : public engine::ui::UiFont {
 public:
  // Neither the character nor the flags change the result, so expected widths can be worked out by
  // hand: at px 20 a glyph advances 10 and spans -4 to 16. Ascent and Descent keep the same 0.8
  // and 0.2 split.
  bool Glyph(char32_t, int px, bool, bool, engine::ui::GlyphMetrics& m) override {
    const float p = static_cast<float>(px);
    m.advance = 0.5f * p;
    m.x0 = 0;
    m.x1 = 0.5f * p;
    m.y0 = -0.2f * p;
    m.y1 = 0.8f * p;
    m.texture = 1;
    return true;
  }
  float Ascent(int px) override { return 0.8f * static_cast<float>(px); }
  float Descent(int px) override { return 0.2f * static_cast<float>(px); }
  float LineHeight(int px) override { return 1.2f * static_cast<float>(px); }
  std::uint32_t generation() const override { return 1; }
};

class UiFixture : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    // The base goes first because eng() is used on the next line.
    EngineFixture::SetUp();
    ui_ = &eng().AddSystem<engine::ui::UiSystem>();
    ui_->followScreen = false;
    ui_->screenSize = {800, 600};
    engine::ui::UiFont::SetDefault(&font_);
  }
  void TearDown() override {
    // font_ is a member of this fixture, so the default must stop pointing at it before the
    // fixture is destroyed.
    engine::ui::UiFont::SetDefault(nullptr);
    EngineFixture::TearDown();
  }

  engine::ui::Canvas* MakeCanvas(int order = 0, bool raycaster = true) {
    auto* go = engine::GameObject::Create("Canvas");
    auto* c = go->AddComponent<engine::ui::Canvas>();
    c->sortingOrder = order;
    if (raycaster) go->AddComponent<engine::ui::GraphicRaycaster>();
    ui_->UpdateLayout();
    return c;
  }
  // A child rect anchored at the parent's centre.
  engine::ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                                      engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    rt->sizeDelta(size);
    rt->anchoredPosition(pos);
    return rt;
  }
  template <typename T>
  T* MakeWithImage(const std::string& name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size) {
    auto* rt = MakeRect(name, parent, pos, size);
    rt->gameObject()->AddComponent<engine::ui::Image>();
    return rt->gameObject()->AddComponent<T>();
  }

  void Press(int id, engine::Vector2 p) { Sample(id, p, engine::ui::PointerPhase::Began); }
  void MoveTo(int id, engine::Vector2 p) { Sample(id, p, engine::ui::PointerPhase::Moved); }
  void Release(int id, engine::Vector2 p) { Sample(id, p, engine::ui::PointerPhase::Ended); }
  // One frame with one sample.
  void Sample(int id, engine::Vector2 p, engine::ui::PointerPhase phase) {
    ui_->Inject({id, p, phase});
    Frame();
  }
  // Takes two frames, so the press and the release reach the system apart.
  void Tap(engine::Vector2 p, int id = 0) {
    Press(id, p);
    Release(id, p);
  }

  engine::ui::UiSystem* ui_ = nullptr;
  MonoFont font_;
};

}  // namespace uitest
