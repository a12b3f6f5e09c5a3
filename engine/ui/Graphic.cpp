/*
 * Holds the colour and effect state of UI graphics and turns images into polygons. Populate fits
 * the rect, then chooses a straight fill, a radial fan or a quad split by the texture offset,
 * working in fractions of the rect. Each polygon goes through Emit, which maps the fractions to
 * texture coordinates, transforms the points to the target and adds a coloured pass, a grey pass
 * or both.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Graphic::color(Color c) {
  if (c == color_) return;
  color_ = c;
  OnColorChanged();
}

void Graphic::SetMaterialFloat(std::string_view name, float value) {
  // These two names are mirrored into fields that drawing reads. The list below keeps the raw
  // value, so setting _EffectAmount to 1.5 draws as 1 but reads back as 1.5.
  if (name == "_EffectAmount") effect_ = Mathf::Clamp01(value);
  if (name == "_OY") offsetY_ = value;
  for (auto& [n, v] : floats_)
    if (n == name) {
      v = value;
      return;
    }
  floats_.emplace_back(std::string(name), value);
}

float Graphic::GetMaterialFloat(std::string_view name, float fallback) const {
  for (const auto& [n, v] : floats_)
    if (n == name) return v;
  return fallback;
}

bool Graphic::HitLocal(Vector2 local) { return rectTransform()->rect().Contains(local); }

Color Graphic::DrawColor(const DrawContext& ctx) const {
  Color c = color_ * tint_;
  c.a *= ctx.alpha;
  return c;
}

void Image::sprite(std::string_view name) { sprite_ = &SpriteLibrary::Instance().Get(name); }

// NaN is the one value that differs from itself, and it becomes an empty fill.
void Image::fillAmount(float v) { fill_ = (v == v) ? Mathf::Clamp01(v) : 0.0f; }

void Image::SetNativeSize() {
  if (!sprite_) return;
  float ppu = 100.0f;
  if (auto* cv = GetComponentInParent<Canvas>(true)) ppu = cv->rootCanvas()->referencePixelsPerUnit;
  // A sprite 200 pixels wide at 50 pixels per unit, on a canvas with 100, gets k = 2 and a width
  // of 400.
  const float k = sprite_->pixelsPerUnit > 0 ? ppu / sprite_->pixelsPerUnit : 1.0f;
  RectTransform* rt = rectTransform();
  // Bringing the anchors together first lets sizeDelta alone decide the size.
  rt->anchorMax(rt->anchorMin());
  rt->sizeDelta({static_cast<float>(sprite_->width) * k, static_cast<float>(sprite_->height) * k});
}

void Image::Emit(UiMesh& mesh, const DrawContext& ctx, const Vector2* local, const Vector2* frac, int n, UiColor32 col,
                 UiColor32 grey, Vector2 uvMin, Vector2 uvMax, Vector2 guvMin, Vector2 guvMax) {
  // Room for eight vertices, so n must not exceed 8; Populate passes 3 or 4.
  std::array<UiVertex, 8> v{};
  const Transform* t = transform();
  const std::uint16_t tex = (sprite_ ? sprite_ : ctx.white) ? (sprite_ ? sprite_ : ctx.white)->texture : 0;
  for (int pass = 0; pass < 2; ++pass) {
    // At a partial effect both passes are drawn, the grey one over the coloured one. At 0 or 1 the
    // pass that would not show is skipped.
    if (pass == 0 && effect_ >= 1.0f) continue;
    if (pass == 1 && effect_ <= 0.0f) continue;
    const UiColor32 c = pass == 0 ? col : grey;
    const Vector2 mn = pass == 0 ? uvMin : guvMin;
    const Vector2 mx = pass == 0 ? uvMax : guvMax;
    for (int i = 0; i < n; ++i) {
      const Vector2 p = ctx.ToTarget(t->TransformPoint({local[i].x, local[i].y, 0.0f}));
      const auto k = static_cast<std::size_t>(i);
      // v runs against the rect's y: fraction 0 takes the region's max v and fraction 1 its min v.
      v[k] = {p.x, p.y, c.r, c.g, c.b, c.a, mn.x + (mx.x - mn.x) * frac[i].x, mx.y + (mn.y - mx.y) * frac[i].y};
    }
    mesh.AddPolygon(tex, v.data(), n, this);
  }
}

void Image::Populate(UiMesh& mesh, const DrawContext& ctx) {
  const Sprite* s = sprite_ ? sprite_ : ctx.white;
  if (!s) return;
  UiRect r = rectTransform()->rect();
  if (preserveAspect && sprite_ && sprite_->width > 0 && sprite_->height > 0 && r.width > 0 && r.height > 0) {
    const float aspect = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      // The spare width is shared out by the pivot: a square sprite in a 200 by 100 rect becomes
      // 100 wide, and a pivot of 0.5 shifts it by 50.
      r.x += (r.width - w) * rectTransform()->pivot().x;
      r.width = w;
    } else {
      const float h = r.width / aspect;
      r.y += (r.height - h) * rectTransform()->pivot().y;
      r.height = h;
    }
  }
  const Color c = DrawColor(ctx);
  if (c.a <= 0.0f) return;
  const UiColor32 col = UiColor32::From(c);
  const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  // The grey pass is a blend over the coloured one, so its alpha carries the effect: alpha 0.8 at
  // effect 0.25 gives 0.2. At full effect nothing lies beneath and it keeps the whole alpha.
  const UiColor32 grey = UiColor32::From({lum, lum, lum, effect_ < 1.0f ? c.a * effect_ : c.a});
  // The white region has no grey copy of its own: it is grey already.
  const Vector2 uvMin{s->u0, s->v0}, uvMax{s->u1, s->v1};
  // A grey region of zero width means the sprite has none; the grey pass then uses the normal
  // region with the grey tint.
  const bool hasGrey = sprite_ && (s->gu1 != s->gu0);
  const Vector2 guvMin = hasGrey ? Vector2{s->gu0, s->gv0} : uvMin;
  const Vector2 guvMax = hasGrey ? Vector2{s->gu1, s->gv1} : uvMax;
  auto at = [&](float fx, float fy) { return Vector2{r.x + r.width * fx, r.y + r.height * fy}; };

  // A full fill falls through to the simple path below, which is the only one that applies the
  // texture offset.
  if (type == Type::Filled && fill_ < 1.0f) {
    if (fill_ <= 0.0f) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
      float a0 = 0, a1 = fill_;
      // Origin 1 fills from the far side: an amount of 0.25 covers 0.75 to 1. The same fractions
      // give position and texture, so the picture is cut rather than squeezed.
      if (fillOrigin == 1) a0 = 1.0f - fill_, a1 = 1.0f;
      Vector2 f[4];
      if (fillMethod == FillMethod::Horizontal)
        f[0] = {a0, 0}, f[1] = {a0, 1}, f[2] = {a1, 1}, f[3] = {a1, 0};
      else
        f[0] = {0, a0}, f[1] = {0, a1}, f[2] = {1, a1}, f[3] = {1, a0};
      Vector2 l[4];
      for (int i = 0; i < 4; ++i) l[i] = at(f[i].x, f[i].y);
      Emit(mesh, ctx, l, f, 4, col, grey, uvMin, uvMax, guvMin, guvMax);
      return;
    }
    // Radial: a fan from the centre over the swept angle, cut at the rect's edge.
    const float start = (fillOrigin == 1 ? 0.0f : fillOrigin == 2 ? 90.0f : fillOrigin == 3 ? 180.0f : -90.0f);
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = 360.0f * fill_;
    const float hw = 0.5f, hh = 0.5f;  // in fractions of the rect
    auto edge = [&](float deg) {
      const float a = deg * Mathf::Deg2Rad;
      const float dx = std::cos(a) * r.width, dy = std::sin(a) * r.height;  // direction in local units
      // A direction nearly parallel to a side gets a huge distance, which avoids dividing by zero
      // and lets the other axis decide.
      const float tx = std::fabs(dx) > 1e-6f ? hw * r.width / std::fabs(dx) : 1e9f;
      const float ty = std::fabs(dy) > 1e-6f ? hh * r.height / std::fabs(dy) : 1e9f;
      const float tt = std::min(tx, ty);
      return Vector2{0.5f + dx * tt / std::max(r.width, 1e-6f), 0.5f + dy * tt / std::max(r.height, 1e-6f)};
    };
    // Six slots are enough for the start, at most four corners and the end of the sweep.
    std::array<float, 6> offs{};  // sweep offsets of the fan's boundary points
    int m = 0;
    offs[static_cast<std::size_t>(m++)] = 0.0f;
    std::array<float, 4> corners{};
    int nc = 0;
    for (Vector2 cf : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
      const float ang = std::atan2(cf.y * r.height, cf.x * r.width) * Mathf::Rad2Deg;
      float d = std::fmod(dir * (ang - start), 360.0f);
      if (d < 0) d += 360.0f;
      if (d > 0.0f && d < sweep) corners[static_cast<std::size_t>(nc++)] = d;
    }
    // The offsets must ascend, or neighbouring triangles of the fan would overlap.
    for (int i = 1; i < nc; ++i)  // at most four: insertion sort
      for (int j = i; j > 0 && corners[static_cast<std::size_t>(j - 1)] > corners[static_cast<std::size_t>(j)]; --j)
        std::swap(corners[static_cast<std::size_t>(j - 1)], corners[static_cast<std::size_t>(j)]);
    for (int i = 0; i < nc; ++i) offs[static_cast<std::size_t>(m++)] = corners[static_cast<std::size_t>(i)];
    offs[static_cast<std::size_t>(m++)] = sweep;
    const Vector2 cfr{0.5f, 0.5f};
    // Each pair of neighbouring offsets makes one triangle with the centre, so a sweep with no
    // corner inside it is a single triangle.
    for (int i = 0; i + 1 < m; ++i) {
      Vector2 f[3] = {cfr, edge(start + dir * offs[static_cast<std::size_t>(i)]),
                      edge(start + dir * offs[static_cast<std::size_t>(i + 1)])};
      Vector2 l[3];
      for (int k = 0; k < 3; ++k) l[k] = at(f[k].x, f[k].y);
      Emit(mesh, ctx, l, f, 3, col, grey, uvMin, uvMax, guvMin, guvMax);
    }
    return;
  }

  // Simple (or a full fill), with the texture offset repeating the sprite.
  float ox = textureOffset_.x - std::floor(textureOffset_.x);
  const float oyRaw = textureOffset_.y + offsetY_;
  // Keeps the fractional part, so -0.25 becomes 0.75. An infinite or NaN offset ends up as NaN
  // here and is replaced by 0 below.
  float oy = oyRaw - std::floor(oyRaw);
  if (!(ox == ox)) ox = 0;
  if (!(oy == oy)) oy = 0;
  // Pieces along each axis: local fraction range and the texture fraction it starts at.
  struct Piece {
    float l0, l1, t0;
  };
  // With ox = 0.25 the first piece covers 0 to 0.75 of the rect with texture 0.25 to 1, and the
  // second covers the rest with texture 0 to 0.25. The repeat therefore never samples outside the
  // sprite's region.
  Piece px[2] = {{0.0f, 1.0f - ox, ox}, {1.0f - ox, 1.0f, 0.0f}};
  Piece py[2] = {{0.0f, 1.0f - oy, oy}, {1.0f - oy, 1.0f, 0.0f}};
  // A zero offset needs one piece; the second would have no width.
  const int nx = ox > 0.0f ? 2 : 1, ny = oy > 0.0f ? 2 : 1;
  for (int iy = 0; iy < ny; ++iy)
    for (int ix = 0; ix < nx; ++ix) {
      const Piece& a = px[ix];
      const Piece& b = py[iy];
      const float tx1 = a.t0 + (a.l1 - a.l0), ty1 = b.t0 + (b.l1 - b.l0);
      const Vector2 l[4] = {at(a.l0, b.l0), at(a.l0, b.l1), at(a.l1, b.l1), at(a.l1, b.l0)};
      const Vector2 f[4] = {{a.t0, b.t0}, {a.t0, ty1}, {tx1, ty1}, {tx1, b.t0}};
      Emit(mesh, ctx, l, f, 4, col, grey, uvMin, uvMax, guvMin, guvMax);
    }
}

}  // namespace engine::ui
