#pragma once
// Base of everything a camera draws: sorting, blend mode, per-instance
// material values, and the registry the render system walks.
//
// A renderer is in the registry while it is enabled and its object active
// (OnEnable to OnDisable), in the order it was enabled: that order is the
// "submission order" that breaks ties of sorting layer and order in layer.
// The registry is one list for every scene, because an enabled object can move
// to the persistent scene (DontDestroyOnLoad) while it is registered.
//
// Derived renderers override their OnEnable/OnDisable only by calling these.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// Sorting layers by name, drawn in the order they were named. "Default" is 0.
class SortingLayers {
 public:
  // Replaces the list; the first name becomes layer 0 ("Default" is kept first if left out).
  static void SetNames(const std::vector<std::string>& names);
  // The layer's index, or 0 (Default) for an unknown name.
  static int NameToIndex(std::string_view name);
  static const std::string& IndexToName(int index);
  static void Reset();
};

// Named material values of one renderer (a private material per instance).
// "_EffectAmount" (0..1) blends in the sprite's grey copy; "_Color" multiplies the tint.
class MaterialValues {
 public:
  static constexpr const char* kEffectAmount = "_EffectAmount";
  static constexpr const char* kColor = "_Color";

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  bool HasFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name, Color fallback = Color::white()) const;
  bool HasColor(std::string_view name) const;
  void Clear();

  // Read by the renderers every frame (kept in fields, not looked up by name).
  float greyAmount() const { return grey_; }
  Color tint() const { return tint_; }

 private:
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Color>> colors_;
  float grey_ = 0.0f;
  Color tint_ = Color::white();
};

class Renderer : public Component {
 public:
  ~Renderer() override;

  int sortingLayer = 0;  // index into SortingLayers
  int sortingOrder = 0;  // order in layer, -32768..32767
  BlendMode blendMode = BlendMode::Alpha;
  MaterialValues material;

  void sortingLayerName(std::string_view name) { sortingLayer = SortingLayers::NameToIndex(name); }
  const std::string& sortingLayerName() const { return SortingLayers::IndexToName(sortingLayer); }

  // Appends this renderer's geometry for `camera` (whose pass has begun), or
  // for the screen-space pass (camera null) when screenSpace() is true.
  virtual void Submit(DrawList& list, const Camera* camera) = 0;
  // Drawn in the screen-space pass (target pixels) instead of through the cameras.
  bool screenSpace() const { return screenSpace_; }

  // Renderers in submission order; null slots are renderers that left during the frame.
  static const std::vector<Renderer*>& Registered();
  // Drops the null slots (the render system calls it before each frame's passes).
  static void CompactRegistry();

 protected:
  void OnEnable() override { Register(); }
  void OnDisable() override { Unregister(); }
  void Register();
  void Unregister();
  bool screenSpace_ = false;

 private:
  std::size_t registryIndex_ = 0;
  bool registered_ = false;
};

}  // namespace engine
