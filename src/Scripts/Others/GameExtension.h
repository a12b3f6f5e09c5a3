#pragma once
// Text, number and geometry helpers shared by every part of the game: the short
// and coloured texts shown to the player, time spans, layer tests, turning an
// object toward a point and walking a polyline.
#include <string>
#include <string_view>
#include <vector>

#include <engine/math/Color.h>
#include <engine/math/Vector3.h>
#include <engine/render/Sprite.h>
#include <engine/render/Texture.h>
#include <engine/scene/GameObject.h>
#include <engine/scene/Layers.h>

#include "Scripts/Others/TimeSpan.h"

class GameExtension {
 public:
  // A count or price with "k", "m" or "b": 999 -> "999", 1500 -> "1.5k", 999999 -> "1000.0k".
  static std::string ConvertToShortNumber(int value);
  // "<color=#CODE>text</color>".
  static std::string ToColor(std::string_view text, std::string_view colorCode);
  static std::string ToColor(std::string_view text, engine::Color color);
  static std::string ToColor(float value, std::string_view colorCode) { return ToColor(ToText(value), colorCode); }
  static std::string ToColor(int value, std::string_view colorCode) { return ToColor(std::to_string(value), colorCode); }
  // "<size=S>text</size>".
  static std::string ToSize(std::string_view text, float s);
  // `v` with at least two digits ("05", "12", "140").
  static std::string TwoDigits(long long v);
  // "D. hh:mm:ss" with days, else "hh:mm:ss".
  static std::string Display(TimeSpan span);
  // "D D, hh:mm:ss" with days, else "hh:mm:ss".
  static std::string GetDisplay(TimeSpan span);
  // `value` cut (not rounded) to `compositeNumber` decimals.
  static float Round(float value, int compositeNumber);
  static bool EqualsLayer(const engine::GameObject& object, engine::LayerMask layerMask);
  // Turns the object so that `startDirection` (in its own frame) points at `point`, in the x-y plane.
  static void LookAt(engine::Transform& object, engine::Vector3 startDirection, engine::Vector3 point);
  // Moves the object by z along the depth axis and deactivates it after `time` game seconds.
  static void SetOff(engine::GameObject& object, float time, float z);
  // The point `distance` along the polyline, lengths taken in the x-y plane.
  static engine::Vector3 GetPositionAtDistance(const std::vector<engine::Vector3>& points, float distance);
  static std::vector<engine::Transform*> GetChilds(const engine::Transform& transform);
  // A sprite covering the whole texture (a downloaded picture), pivot in the centre.
  static engine::Sprite ToSprite(engine::TextureId texture, int width, int height, std::string name);

  // A number in its default text form: whole numbers plainly, fractions with at
  // most seven significant digits ("2.205", "120", "0.1").
  static std::string ToText(float value);
  // Fixed decimals ("0.0" for 1), midpoints away from zero.
  static std::string ToFixed(float value, int decimals);
  // The number format "0,0": thousands separated by commas, at least two
  // digits ("05", "1,000", "-12,500").
  static std::string ToGrouped(long long value);
};
