// The UI's wiring to engine/render (drawing) and engine/input (pointers, typing).
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

static_assert(sizeof(UiVertex) == sizeof(Vertex), "UI vertices mirror the render vertex");

void UiSystem::DrawInto(DrawList& list) {
  BuildMesh();
  const auto& v = mesh_.vertices();
  const auto& idx = mesh_.indices();
  for (const UiDrawItem& it : mesh_.items()) {
    list.BeginItem(it.texture, BlendMode::Alpha, it.sortingLayer, it.sortingOrder, it.tag);
    // Each item's indices refer to its own vertices, in one contiguous block.
    std::uint32_t lo = ~0u, hi = 0;
    // Finds the range of mesh vertices this item uses, so that only those are copied into the draw
    // list.
    for (std::uint32_t k = 0; k < it.indexCount; ++k) {
      const auto i = static_cast<std::uint32_t>(idx[it.firstIndex + k]);
      lo = std::min(lo, i);
      hi = std::max(hi, i);
    }
    if (it.indexCount == 0) continue;
    std::uint32_t base = 0;
    // Copying the whole range in order keeps vertex spacing intact, so one base is enough to
    // renumber the item, provided AddVertex hands out consecutive numbers.
    for (std::uint32_t i = lo; i <= hi; ++i) {
      const UiVertex& u = v[i];
      const std::uint32_t n = list.AddVertex({u.x, u.y}, u.u, u.v, VertexColor{u.r, u.g, u.b, u.a});
      if (i == lo) base = n;
    }
    for (std::uint32_t k = 0; k + 2 < it.indexCount; k += 3) {
      // Moves a mesh index into the list's numbering: with lo = 8 and base = 100, mesh vertex 10
      // becomes 102.
      list.AddTriangle(base + static_cast<std::uint32_t>(idx[it.firstIndex + k]) - lo,
                       base + static_cast<std::uint32_t>(idx[it.firstIndex + k + 1]) - lo,
                       base + static_cast<std::uint32_t>(idx[it.firstIndex + k + 2]) - lo);
    }
    list.EndItem();
  }
}

void UiSystem::AttachTo(RenderSystem& render) {
  // Drops the earlier subscription first, otherwise attaching twice would draw the UI twice. The
  // previous render system must still exist at this point.
  if (render_) render_->overlay.Remove(overlayId_);
  render_ = &render;
  // The callback captures `this`, so the UiSystem must stay at the same address and alive for as
  // long as it is subscribed.
  overlayId_ = render.overlay.Add([this](DrawList& list) { DrawInto(list); });
}

void UiSystem::UseEngineInput() {
  pointerSource = [this](std::vector<PointerSample>& out) {
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch& t = Input::GetTouch(i);
      PointerSample s;
      s.id = t.fingerId;
      s.position = t.position;
      // Converts by numeric value, so both enums must list their phases in the same order.
      s.phase = static_cast<PointerPhase>(static_cast<int>(t.phase));
      out.push_back(s);
    }
    // Typing goes to the focused field.
    InputField* f = InputField::Focused();
    if (f != nullptr) {
      // The flag makes start and stop happen once per change of focus, not on each frame.
      if (!textInputOn_) Input::StartTextInput(), textInputOn_ = true;
      if (!Input::inputString().empty()) f->Insert(Input::inputString());
      if (Input::GetKeyDown(Key::Backspace)) f->Backspace();
      if (Input::GetKeyDown(Key::Return)) f->Submit();
    } else if (textInputOn_) {
      Input::StopTextInput();
      textInputOn_ = false;
    }
  };
  // Any negative id, the mouse's -1 included, goes to the overload that takes no id; touch ids are
  // asked about individually.
  Input::SetPointerOverUIHook([this](int id) { return id < 0 ? events_.IsPointerOverUI() : events_.IsPointerOverUI(id); });
}

}  // namespace engine::ui
