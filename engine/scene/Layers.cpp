/*
 * Maps layer numbers to names in one shared table, and names back to numbers by linear search;
 * invalid layers and unknown names get neutral results instead of errors.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, Layers::kCount>& Names() {
  // Built at the first call, so code running during static initialisation can already use it.
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}
const std::string kEmpty;
}  // namespace

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}
const std::string& Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return kEmpty;
  return Names()[static_cast<std::size_t>(layer)];
}
int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty text, so without this check an empty name would match the first of
  // them.
  if (name.empty()) return -1;
  // When two layers share a name, the lowest number wins.
  for (int i = 0; i < kCount; ++i)
    if (Names()[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}
LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask m;
  for (auto n : names) m = m | LayerMask::Of(NameToLayer(n));
  return m;
}
void Layers::ResetNames() {
  for (auto& n : Names()) n.clear();
  Names()[0] = "Default";
}

}  // namespace engine
