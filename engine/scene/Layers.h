#pragma once
// 32 layers, numbered 0..31, with names. A LayerMask has bit i set for layer i.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  std::uint32_t value = 0;
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t v) : value(v) {}
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value & (1u << static_cast<unsigned>(layer))) != 0;
  }
  static constexpr LayerMask Of(int layer) {
    return LayerMask(layer >= 0 && layer < 32 ? (1u << static_cast<unsigned>(layer)) : 0u);
  }
  static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr bool operator==(const LayerMask&) const = default;
};

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  // Names a layer; the game sets its names at start. Layer 0 is "Default".
  static void SetName(int layer, std::string name);
  // The layer's name, or empty text for an unnamed or invalid layer.
  static const std::string& LayerToName(int layer);
  // The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // Mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static void ResetNames();
};

}  // namespace engine
