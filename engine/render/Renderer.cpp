/*
 * Holds the process-wide sorting layer names and renderer registry, and the per-renderer material
 * values. Renderers enter the registry through Register and leave through Unregister, which may
 * leave a null slot so that a walk in progress keeps its positions. CompactRegistry later closes
 * the gaps, and g_registryHoles lets it return at once when there are none.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
bool g_registryHoles = false;
}  // namespace

void SortingLayers::SetNames(const std::vector<std::string>& names) {
  auto& list = LayerNames();
  list = names;
  if (std::find(list.begin(), list.end(), "Default") == list.end()) list.insert(list.begin(), "Default");
  // The cap applies after "Default" is added, so 256 other names lose their last one; a dropped
  // name then resolves to 0.
  if (list.size() > 256) list.resize(256);
}

int SortingLayers::NameToIndex(std::string_view name) {
  const auto& list = LayerNames();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return 0;
}

const std::string& SortingLayers::IndexToName(int index) {
  // Static because a reference to it is returned for an index out of range.
  static const std::string empty;
  const auto& list = LayerNames();
  return (index >= 0 && static_cast<std::size_t>(index) < list.size()) ? list[static_cast<std::size_t>(index)] : empty;
}

void SortingLayers::Reset() { LayerNames() = {"Default"}; }

void MaterialValues::SetFloat(std::string_view name, float value) {
  // Only the cached copy is clamped: setting 1.5 makes greyAmount() 1 while GetFloat still returns
  // 1.5.
  if (name == kEffectAmount) grey_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
  for (auto& [n, v] : floats_)
    if (n == name) {
      v = value;
      return;
    }
  floats_.emplace_back(std::string(name), value);
}

float MaterialValues::GetFloat(std::string_view name, float fallback) const {
  for (const auto& [n, v] : floats_)
    if (n == name) return v;
  return fallback;
}

bool MaterialValues::HasFloat(std::string_view name) const {
  return std::any_of(floats_.begin(), floats_.end(), [&](const auto& p) { return p.first == name; });
}

void MaterialValues::SetColor(std::string_view name, Color value) {
  if (name == kColor) tint_ = value;
  for (auto& [n, v] : colors_)
    if (n == name) {
      v = value;
      return;
    }
  colors_.emplace_back(std::string(name), value);
}

Color MaterialValues::GetColor(std::string_view name, Color fallback) const {
  for (const auto& [n, v] : colors_)
    if (n == name) return v;
  return fallback;
}

bool MaterialValues::HasColor(std::string_view name) const {
  return std::any_of(colors_.begin(), colors_.end(), [&](const auto& p) { return p.first == name; });
}

// The cached grey and tint must be reset with the lists, or renderers would keep drawing with the
// old values.
void MaterialValues::Clear() {
  floats_.clear();
  colors_.clear();
  grey_ = 0.0f;
  tint_ = Color::white();
}

// Covers a renderer destroyed while still registered; after OnDisable the registered_ flag makes
// this do nothing.
Renderer::~Renderer() { Unregister(); }

const std::vector<Renderer*>& Renderer::Registered() { return Registry(); }

// Packs in place and keeps the order: A, null, C becomes A, C, and C's stored index drops from 2
// to 1 so that its Unregister still finds it.
void Renderer::CompactRegistry() {
  if (!g_registryHoles) return;
  auto& all = Registry();
  std::size_t out = 0;
  for (Renderer* r : all)
    if (r) {
      r->registryIndex_ = out;
      all[out++] = r;
    }
  all.resize(out);
  g_registryHoles = false;
}

void Renderer::Register() {
  if (registered_) return;
  auto& all = Registry();
  registryIndex_ = all.size();
  all.push_back(this);
  registered_ = true;
}

void Renderer::Unregister() {
  if (!registered_) return;
  auto& all = Registry();
  if (registryIndex_ < all.size() && all[registryIndex_] == this) {
    // Removing the last entry shifts nobody. Any other becomes null, because erasing it would
    // invalidate the indices stored in all later renderers.
    if (registryIndex_ + 1 == all.size()) all.pop_back();
    else {
      all[registryIndex_] = nullptr;
      g_registryHoles = true;
    }
  }
  registered_ = false;
}

}  // namespace engine
