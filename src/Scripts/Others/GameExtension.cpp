/*
 * Formats numbers, time spans and rich text for display, and offers small helpers for layers,
 * rotation, polylines and sprites. The functions hold no state between calls. Number texts build
 * on two routines: ToText for the shortest form and ToFixed for a set count of decimals;
 * ConvertToShortNumber uses both. The two time displays share Split and TwoDigits.
 */
#include "Scripts/Others/GameExtension.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Scripts/Others/ObjectActivate.h"

std::string GameExtension::ToText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[48];
  // %g drops trailing zeros, and seven digits hide the float's binary error, so 0.1f prints as
  // "0.1".
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  std::string s(buf);
  // %g writes "1e+07"; the game's texts write exponents as "1E+07".
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// Rounds on decimal text instead of in binary. For 1.25 with one decimal the mantissa is 1250000
// and the exponent 0, giving whole "1" and fraction "25" after the cut; the 5 rounds the kept
// digits "12" up to "13", which is split again into "1.3".
std::string GameExtension::ToFixed(float value, int decimals) {
  // The game's number formats work on the float's seven significant digits,
  // then round midpoints away from zero: 1.25 -> "1.3", 0.95f -> "1.0".
  if (decimals < 0) decimals = 0;
  char sci[32];
  std::snprintf(sci, sizeof sci, "%.6e", std::fabs(static_cast<double>(value)));
  const std::string s(sci);
  // Skips the point at index 1: "1.234560e+03" gives 1234560.
  const std::string mantissa = s.substr(0, 1) + s.substr(2, 6);  // 7 digits
  const int exponent = std::atoi(s.c_str() + s.find('e') + 1);
  // Lay the digits out as whole and fraction parts.
  std::string whole, frac;
  const int point = exponent + 1;  // digits before the decimal point
  // Below 1 the fraction needs leading zeros: 0.05 has exponent -2, so point is -1 and one zero
  // precedes the mantissa.
  if (point <= 0) {
    whole = "0";
    frac = std::string(static_cast<std::size_t>(-point), '0') + mantissa;
  } else if (point >= 7) {
    whole = mantissa + std::string(static_cast<std::size_t>(point - 7), '0');
  } else {
    whole = mantissa.substr(0, static_cast<std::size_t>(point));
    frac = mantissa.substr(static_cast<std::size_t>(point));
  }
  // Keeps one digit more than asked for, padding with zeros if needed; that extra digit decides
  // the rounding.
  frac.resize(static_cast<std::size_t>(decimals) + 1, '0');
  const bool up = frac[static_cast<std::size_t>(decimals)] >= '5';
  std::string kept = whole + frac.substr(0, static_cast<std::size_t>(decimals));
  if (up) {
    // Carries through trailing nines. 9.96 with one decimal keeps "99", which turns to "00" and
    // gains a leading 1, ending as "10.0".
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[static_cast<std::size_t>(i)];
  }
  std::string out = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) out += "." + kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  // A negative value that rounds to zero loses its sign: -0.04 with one decimal is "0.0".
  const bool zero = out.find_first_not_of("0.") == std::string::npos;
  return (value < 0 && !zero) ? "-" + out : out;
}

std::string GameExtension::ConvertToShortNumber(int value) {
  static constexpr const char* kSuffix[] = {"k", "m", "b"};
  float v = static_cast<float>(value);
  std::string text = ToText(v);
  // The text is rebuilt from v on each pass: 1500000 becomes "1500.0k", then "1.5m". The test
  // looks at v, not at the rounded text, which is why 999999 stops at "1000.0k". Negative values
  // skip the loop and stay unshortened.
  for (int i = 0; v >= 1000.0f && i < 3; ++i) {
    v /= 1000.0f;
    text = ToFixed(v, 1) + kSuffix[i];
  }
  return text;
}

std::string GameExtension::ToColor(std::string_view text, std::string_view colorCode) {
  std::string out = "<color=#";
  out.append(colorCode);
  out += ">";
  out.append(text);
  out += "</color>";
  return out;
}

std::string GameExtension::ToColor(std::string_view text, engine::Color color) {
  // Eight hex digits, red first and alpha last, plus the terminating zero.
  char code[9];
  std::snprintf(code, sizeof code, "%02X%02X%02X%02X", engine::Color::ToByte(color.r), engine::Color::ToByte(color.g),
                engine::Color::ToByte(color.b), engine::Color::ToByte(color.a));
  return ToColor(text, std::string_view(code, 8));
}

std::string GameExtension::ToSize(std::string_view text, float s) {
  std::string out = "<size=" + ToText(s) + ">";
  out.append(text);
  out += "</size>";
  return out;
}

namespace {
struct SpanParts {
  long long days, hours, minutes, seconds;
};
SpanParts Split(TimeSpan span) {
  // Parts keep the sign of the span, as a clock display of a negative span would.
  const long long total = span.Ticks() / TimeSpan::TicksPerSecond;
  // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. Fractions of a second were
  // already cut by the division above.
  return {total / 86400, (total / 3600) % 24, (total / 60) % 60, total % 60};
}
}  // namespace

std::string GameExtension::TwoDigits(long long v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}

std::string GameExtension::Display(TimeSpan span) {
  const SpanParts p = Split(span);
  const std::string clock = TwoDigits(p.hours) + ":" + TwoDigits(p.minutes) + ":" + TwoDigits(p.seconds);
  if (p.days != 0) return std::to_string(p.days) + ". " + clock;
  return clock;
}

std::string GameExtension::GetDisplay(TimeSpan span) {
  const SpanParts p = Split(span);
  std::string out = p.days > 0 ? std::to_string(p.days) + " D, " : std::string();
  return out + TwoDigits(p.hours) + ":" + TwoDigits(p.minutes) + ":" + TwoDigits(p.seconds);
}

float GameExtension::Round(float value, int compositeNumber) {
  const float scale = std::pow(10.0f, static_cast<float>(compositeNumber));
  // trunc cuts toward zero, so with one decimal 1.29 gives 1.2 and -1.29 gives -1.2.
  return std::trunc(value * scale) / scale;
}

bool GameExtension::EqualsLayer(const engine::GameObject& object, engine::LayerMask layerMask) {
  return layerMask.Contains(object.layer());
}

void GameExtension::LookAt(engine::Transform& object, engine::Vector3 startDirection, engine::Vector3 point) {
  const engine::Vector3 from{startDirection.x, startDirection.y, 0.0f};
  const engine::Vector3 p = object.position();
  // Depth is left out of both directions, so a difference in z does not tilt the object. The
  // result replaces the object's rotation and is not added to it.
  const engine::Vector3 to{point.x - p.x, point.y - p.y, 0.0f};
  object.rotation(engine::Quaternion::FromToRotation(from, to));
}

void GameExtension::SetOff(engine::GameObject& object, float time, float z) {
  object.transform().Translate({0.0f, 0.0f, z});
  // Reuses the component on later calls, so repeated use does not pile up copies.
  auto* activate = object.GetComponent<ObjectActivate>();
  if (!activate) activate = object.AddComponent<ObjectActivate>();
  activate->SetOff(time);
}

// Walks the segments, adding up lengths until one contains the distance. For (0,0), (3,0), (3,4)
// and distance 5, the first segment uses 3 and the second supplies the other 2, giving (3,2). No
// points give the zero vector; distances outside the line give its first or last point.
engine::Vector3 GameExtension::GetPositionAtDistance(const std::vector<engine::Vector3>& points, float distance) {
  if (points.empty()) return {};
  if (distance <= 0.0f) return points.front();
  float before = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const engine::Vector3 a = points[i - 1];
    const engine::Vector3 b = points[i];
    const float len = engine::Vector2::Distance(a, b);
    if (before + len >= distance) {
      const float r = distance - before;
      engine::Vector3 out;
      if (r >= len || len == 0.0f) {
        out.x = b.x;
        out.y = b.y;
      } else {
        const engine::Vector2 flat = engine::Vector2::MoveTowards(a, b, r);
        out.x = flat.x;
        out.y = flat.y;
      }
      // z moves toward b.z by at most r, the x-y distance walked in this segment, not in
      // proportion to it: from 0 toward 5 with r = 2 it reaches 2.
      out.z = std::fabs(b.z - a.z) <= r ? b.z : a.z + (b.z > a.z ? r : -r);
      return out;
    }
    before += len;
  }
  return points.back();
}

std::vector<engine::Transform*> GameExtension::GetChilds(const engine::Transform& transform) {
  return transform.children();
}

engine::Sprite GameExtension::ToSprite(engine::TextureId texture, int width, int height, std::string name) {
  engine::Sprite sprite;
  sprite.name = std::move(name);
  sprite.texture = texture;
  sprite.width = width;
  sprite.height = height;
  sprite.pivot = {0.5f, 0.5f};
  sprite.u0 = sprite.gu0 = 0;
  sprite.v0 = sprite.gv0 = 0;
  sprite.u1 = sprite.gu1 = 1;
  sprite.v1 = sprite.gv1 = 1;
  return sprite;
}

std::string GameExtension::ToGrouped(long long value) {
  // Through unsigned arithmetic: the lowest value has no positive twin.
  const bool negative = value < 0;
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(0, 1, '0');
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 12500 gets it before index 2,
    // with three left.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}
