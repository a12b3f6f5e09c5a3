#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "engine/render/Texture.h"

namespace engine {
namespace {

struct TexView {
  const std::uint32_t* px;
  int w, h;
  bool smooth;
};

// Texture coordinates and colours of a span's first pixel and their steps per pixel.
struct SpanState {
  std::int64_t u, v, du, dv;                // texels, 16.16
  std::int32_t r, g, b, a, dr, dg, db, da;  // interpolated colour 0..255, 16.16
  std::uint32_t cr, cg, cb, ca;             // one colour for the span
  std::uint32_t solid;                      // the texel of a solid span
};

// One pixel's channels while it is worked on; every channel in 0..255.
#if defined(__SSE2__) && defined(__x86_64__)
// b, g, r, a in the low four 16-bit lanes.
struct Px {
  __m128i v;
};
inline Px Load(std::uint32_t p) { return {_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p)), _mm_setzero_si128())}; }
inline std::uint32_t Store(Px p) { return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(p.v, p.v))); }
inline Px Lanes(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return {_mm_set_epi16(0, 0, 0, 0, static_cast<short>(a), static_cast<short>(r), static_cast<short>(g), static_cast<short>(b))};
}
inline std::uint32_t AlphaOf(Px p) { return static_cast<std::uint32_t>(_mm_extract_epi16(p.v, 3)); }
// x / 255 rounded, per lane, for x in [0, 65025].
inline __m128i Div255(__m128i x) { return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257)); }
inline Px Mul(Px a, Px b) { return {Div255(_mm_mullo_epi16(a.v, b.v))}; }
// Four texels, row0[0..1] and row1[0..1], weighted by fu and fv (0..256) towards the second of each pair.
inline bool Bilinear(const std::uint32_t* row0, const std::uint32_t* row1, std::uint32_t fu, std::uint32_t fv, Px& out) {
  const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0));
  const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1));
  if (_mm_cvtsi128_si64(_mm_or_si128(a, b)) == 0) return false;  // nothing there (the space around a sprite)
  const __m128i zero = _mm_setzero_si128();
  const __m128i wv = _mm_set1_epi16(static_cast<short>(fv)), iwv = _mm_set1_epi16(static_cast<short>(256 - fv));
  const __m128i col = _mm_srli_epi16(
      _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), iwv), _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), wv)), 8);
  const __m128i wu = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fu)), _mm_set1_epi16(static_cast<short>(fu)));
  const __m128i h = _mm_mullo_epi16(col, wu);
  out.v = _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
  return true;
}
// src over dst with src's alpha a: rgb = src a + dst (1 - a), alpha = a + dst (1 - a).
inline std::uint32_t Over(Px src, std::uint32_t a, std::uint32_t dst) {
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
  const __m128i s = _mm_insert_epi16(src.v, 255, 3);
  const __m128i d = Load(dst).v;
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, alpha), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
  return Store({Div255(sum)});
}
inline std::uint32_t Opaque(Px src) { return Store({_mm_insert_epi16(src.v, 255, 3)}); }
// dst + src a, saturated; dst's alpha kept.
inline std::uint32_t Add(Px src, std::uint32_t a, std::uint32_t dst) {
  const __m128i add = Div255(_mm_mullo_epi16(_mm_insert_epi16(src.v, 0, 3), _mm_set1_epi16(static_cast<short>(a))));
  return static_cast<std::uint32_t>(
      _mm_cvtsi128_si32(_mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(dst)), _mm_packus_epi16(add, add))));
}
#else
struct Px {
  std::uint32_t b, g, r, a;
};
inline Px Load(std::uint32_t p) { return {p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, p >> 24}; }
inline std::uint32_t Store(Px p) { return (p.a << 24) | (p.r << 16) | (p.g << 8) | p.b; }
inline Px Lanes(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) { return {b, g, r, a}; }
inline std::uint32_t AlphaOf(Px p) { return p.a; }
inline std::uint32_t Div255(std::uint32_t x) {
  x += 128u;
  return (x + (x >> 8)) >> 8;
}
inline Px Mul(Px a, Px b) { return {Div255(a.b * b.b), Div255(a.g * b.g), Div255(a.r * b.r), Div255(a.a * b.a)}; }
inline bool Bilinear(const std::uint32_t* row0, const std::uint32_t* row1, std::uint32_t fu, std::uint32_t fv, Px& out) {
  if ((row0[0] | row0[1] | row1[0] | row1[1]) == 0) return false;
  const Px p00 = Load(row0[0]), p10 = Load(row0[1]), p01 = Load(row1[0]), p11 = Load(row1[1]);
  auto lerp = [&](std::uint32_t c00, std::uint32_t c10, std::uint32_t c01, std::uint32_t c11) {
    const std::uint32_t left = (c00 * (256 - fv) + c01 * fv) >> 8, right = (c10 * (256 - fv) + c11 * fv) >> 8;
    return (left * (256 - fu) + right * fu) >> 8;
  };
  out = {lerp(p00.b, p10.b, p01.b, p11.b), lerp(p00.g, p10.g, p01.g, p11.g), lerp(p00.r, p10.r, p01.r, p11.r),
         lerp(p00.a, p10.a, p01.a, p11.a)};
  return true;
}
inline std::uint32_t Over(Px s, std::uint32_t a, std::uint32_t dst) {
  const Px d = Load(dst);
  const std::uint32_t ia = 255 - a;
  return Store({Div255(s.b * a + d.b * ia), Div255(s.g * a + d.g * ia), Div255(s.r * a + d.r * ia), Div255(255 * a + d.a * ia)});
}
inline std::uint32_t Opaque(Px s) { return Store({s.b, s.g, s.r, 255}); }
inline std::uint32_t Add(Px s, std::uint32_t a, std::uint32_t dst) {
  const Px d = Load(dst);
  return Store({std::min(255u, d.b + Div255(s.b * a)), std::min(255u, d.g + Div255(s.g * a)),
                std::min(255u, d.r + Div255(s.r * a)), d.a});
}
#endif

inline int ClampInt(std::int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi)); }

enum class Fetch { Solid, Nearest, Bilinear };
enum class Tint { None, Flat, Interpolated };

// The texel at the span's current coordinates (bilinear: between texel
// centres); false when it is fully transparent. `Clamp`: coordinates may lie
// outside the texture (else the caller has checked the whole span).
template <Fetch F, bool Clamp>
inline bool Texel(const TexView& t, const SpanState& s, Px& out) {
  if constexpr (F == Fetch::Solid) {
    out = Load(s.solid);
    return true;
  } else if constexpr (F == Fetch::Nearest) {
    const std::int64_t x = s.u >> 16, y = s.v >> 16;
    const std::uint32_t p = Clamp ? t.px[static_cast<std::size_t>(ClampInt(y, 0, t.h - 1)) * static_cast<std::size_t>(t.w) +
                                         static_cast<std::size_t>(ClampInt(x, 0, t.w - 1))]
                                  : t.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(t.w) + static_cast<std::size_t>(x)];
    if (p == 0) return false;
    out = Load(p);
    return true;
  } else {
    // Bilinear textures are at least 2 texels wide; one texel high, both rows
    // are that one. A coordinate past an edge takes the edge texel.
    std::int64_t x = s.u >> 16, y = s.v >> 16;
    auto fu = static_cast<std::uint32_t>((s.u >> 8) & 0xFF), fv = static_cast<std::uint32_t>((s.v >> 8) & 0xFF);
    if constexpr (Clamp) {
      if (x > t.w - 2) x = t.w - 2, fu = 256;
      if (x < 0) x = 0, fu = 0;
      if (y > t.h - 2) y = t.h - 2, fv = 256;
      if (y < 0) y = 0, fv = 0;
    }
    const std::uint32_t* row0 = t.px + static_cast<std::size_t>(y) * static_cast<std::size_t>(t.w) + static_cast<std::size_t>(x);
    return Bilinear(row0, t.h > 1 ? row0 + t.w : row0, fu, fv, out);
  }
}

template <Fetch F, Tint T, bool Additive, bool Clamp>
void DrawSpan(std::uint32_t* dst, int count, const TexView& tex, const SpanState& start) {
  SpanState s = start;
  const Px flat = Lanes(s.cr, s.cg, s.cb, s.ca);
  for (int i = 0; i < count; ++i) {
    Px c;
    const bool some = Texel<F, Clamp>(tex, s, c);
    if constexpr (F != Fetch::Solid) {
      s.u += s.du;
      s.v += s.dv;
    }
    if constexpr (T == Tint::Interpolated) {
      if (some)
        c = Mul(c, Lanes(static_cast<std::uint32_t>(std::clamp(s.r >> 16, 0, 255)), static_cast<std::uint32_t>(std::clamp(s.g >> 16, 0, 255)),
                         static_cast<std::uint32_t>(std::clamp(s.b >> 16, 0, 255)), static_cast<std::uint32_t>(std::clamp(s.a >> 16, 0, 255))));
      s.r += s.dr, s.g += s.dg, s.b += s.db, s.a += s.da;
    } else if constexpr (T == Tint::Flat) {
      if (some) c = Mul(c, flat);
    }
    if (!some) continue;
    // Blending is exact at alpha 0 and 255 (dst, src), so no branch on the
    // alpha of texels at a sprite's soft edge.
    if constexpr (Additive) {
      dst[i] = Add(c, AlphaOf(c), dst[i]);
    } else {
      dst[i] = Over(c, AlphaOf(c), dst[i]);
    }
  }
}

#if defined(__SSE2__) && defined(__x86_64__)
// Two pixels at a time, in the eight 16-bit lanes of one register (one
// colour for the span). Transparent texels blend to the pixel under them.
template <Fetch F, Tint T, bool Additive, bool Clamp>
void DrawSpanPairs(std::uint32_t* dst, int count, const TexView& tex, const SpanState& start) {
  SpanState s = start;
  const __m128i tint = _mm_unpacklo_epi64(Lanes(s.cr, s.cg, s.cb, s.ca).v, Lanes(s.cr, s.cg, s.cb, s.ca).v);
  const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  auto next = [&]() {
    Px c;
    const __m128i v = Texel<F, Clamp>(tex, s, c) ? c.v : zero;
    if constexpr (F != Fetch::Solid) {
      s.u += s.du;
      s.v += s.dv;
    }
    return v;
  };
  int i = 0;
  for (; i + 2 <= count; i += 2) {
    const __m128i c0 = next();
    const __m128i c1 = next();
    __m128i c = _mm_unpacklo_epi64(c0, c1);
    if constexpr (T == Tint::Flat) c = Div255(_mm_mullo_epi16(c, tint));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF);
    auto* at = reinterpret_cast<__m128i*>(dst + i);
    const __m128i d8 = _mm_loadl_epi64(at);
    if constexpr (Additive) {
      const __m128i add = Div255(_mm_mullo_epi16(_mm_andnot_si128(alphaLanes, c), a));
      _mm_storel_epi64(at, _mm_adds_epu8(d8, _mm_packus_epi16(add, add)));
    } else {
      const __m128i src = _mm_or_si128(_mm_andnot_si128(alphaLanes, c), _mm_and_si128(alphaLanes, c255));
      const __m128i d = _mm_unpacklo_epi8(d8, zero);
      const __m128i out = Div255(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(d, _mm_sub_epi16(c255, a))));
      _mm_storel_epi64(at, _mm_packus_epi16(out, out));
    }
  }
  if (i < count) DrawSpan<F, T, Additive, Clamp>(dst + i, count - i, tex, s);
}
#endif

using SpanFn = void (*)(std::uint32_t*, int, const TexView&, const SpanState&);

// The span function for a polygon: [0] for spans that read past the texture, [1] for the others.
struct SpanFns {
  SpanFn clamped = nullptr, inside = nullptr;
};

template <Fetch F, Tint T, bool Additive>
SpanFns Pick() {
#if defined(__SSE2__) && defined(__x86_64__)
  if constexpr (T != Tint::Interpolated) return {&DrawSpanPairs<F, T, Additive, true>, &DrawSpanPairs<F, T, Additive, false>};
#endif
  return {&DrawSpan<F, T, Additive, true>, &DrawSpan<F, T, Additive, false>};
}

template <Fetch F, Tint T>
SpanFns Pick(bool additive) {
  return additive ? Pick<F, T, true>() : Pick<F, T, false>();
}

template <Fetch F>
SpanFns Pick(Tint t, bool additive) {
  switch (t) {
    case Tint::None: return Pick<F, Tint::None>(additive);
    case Tint::Flat: return Pick<F, Tint::Flat>(additive);
    case Tint::Interpolated: return Pick<F, Tint::Interpolated>(additive);
  }
  return {};
}

SpanFns Pick(Fetch f, Tint t, bool additive) {
  switch (f) {
    case Fetch::Solid: return Pick<Fetch::Solid>(t, additive);
    case Fetch::Nearest: return Pick<Fetch::Nearest>(t, additive);
    case Fetch::Bilinear: return Pick<Fetch::Bilinear>(t, additive);
  }
  return {};
}

// A corner in frame pixels, its texture coordinate in texels and its colour (0..255).
struct Corner {
  float x, y, u, v;
  float c[4];
};

// An attribute over the frame, linear in the pixel position: value = at + dx (x - x0) + dy (y - y0).
struct Plane {
  double at = 0, dx = 0, dy = 0;
  double At(double x, double y, double x0, double y0) const { return at + dx * (x - x0) + dy * (y - y0); }
};

std::int64_t ToFixed(double v) {
  constexpr double kLimit = 1e12;
  return static_cast<std::int64_t>(std::floor(std::clamp(v, -kLimit, kLimit) * 65536.0 + 0.5));
}

std::int32_t ToFixed32(double v) {
  constexpr double kLimit = 30000.0;
  return static_cast<std::int32_t>(std::floor(std::clamp(v, -kLimit, kLimit) * 65536.0 + 0.5));
}

bool NearInteger(double v) { return std::fabs(v - std::round(v)) < 1e-3; }

bool Finite(const Vertex& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.u) && std::isfinite(v.v);
}

// Rows of the frame drawn together: every polygon of a list is drawn band by
// band, in list order within a band, so the rows being blended stay in the
// processor's cache instead of each sprite fetching its rows from memory.
constexpr int kBandRows = 32;

}  // namespace

// A convex polygon of 3 or 4 corners, ready to draw: its edges, the rows it
// covers and how its spans are filled.
struct SoftwareRasterizer::Polygon {
  struct Edge {
    float y0, y1, x0, slope;  // from the upper end to the lower
  };
  Edge edges[4];
  int edgeCount = 0;
  int rowBegin = 0, rowEnd = 0;  // rows whose centre is inside, clipped to the frame
  double x0 = 0, y0 = 0;         // the origin of the planes
  Plane pu, pv, pc[4];
  double texelOffset = 0;
  TexView tex{};
  SpanState st{};
  SpanFns span;
  Fetch fetch = Fetch::Bilinear;
  Tint tint = Tint::None;
  bool opaqueFill = false;

  // False when the polygon covers nothing.
  bool Prepare(const Corner* c, int n, const TexView& texture, bool additive, int frameHeight) {
    tex = texture;
    x0 = c[0].x, y0 = c[0].y;
    const double e1x = c[1].x - x0, e1y = c[1].y - y0, e2x = c[2].x - x0, e2y = c[2].y - y0;
    const double det = e1x * e2y - e2x * e1y;
    if (!(std::fabs(det) > 1e-9)) return false;
    // Attributes are linear over the polygon, taken from its first three corners.
    auto plane = [&](double f0, double f1, double f2) {
      Plane p;
      p.at = f0;
      p.dx = ((f1 - f0) * e2y - (f2 - f0) * e1y) / det;
      p.dy = ((f2 - f0) * e1x - (f1 - f0) * e2x) / det;
      return p;
    };
    pu = plane(c[0].u, c[1].u, c[2].u), pv = plane(c[0].v, c[1].v, c[2].v);
    bool flat = true;
    for (int k = 1; k < n; ++k)
      for (int ch = 0; ch < 4; ++ch) flat = flat && c[k].c[ch] == c[0].c[ch];
    if (!flat)
      for (int ch = 0; ch < 4; ++ch) pc[ch] = plane(c[0].c[ch], c[1].c[ch], c[2].c[ch]);

    // How texels are taken.
    st = {};
    fetch = Fetch::Bilinear;
    texelOffset = 0.5;  // bilinear filtering samples between texel centres
    if (pu.dx == 0.0 && pu.dy == 0.0 && pv.dx == 0.0 && pv.dy == 0.0) {
      fetch = Fetch::Solid;
      SpanState at{};
      at.u = ToFixed(pu.at);
      at.v = ToFixed(pv.at);
      Px p;
      st.solid = Texel<Fetch::Nearest, true>(tex, at, p) ? Store(p) : 0u;
    } else if (!tex.smooth || tex.w < 2) {
      fetch = Fetch::Nearest;
      texelOffset = 0.0;
    } else {
      // Texels mapped 1:1 (mirrored or not) onto pixels, each pixel centre on a
      // texel centre: filtering would give the texel itself.
      const bool oneToOne = std::fabs(std::fabs(pu.dx) - 1.0) < 1e-4 && std::fabs(std::fabs(pv.dy) - 1.0) < 1e-4 &&
                            std::fabs(pu.dy) < 1e-4 && std::fabs(pv.dx) < 1e-4;
      if (oneToOne && NearInteger(pu.At(0.5, 0.5, x0, y0) - 0.5) && NearInteger(pv.At(0.5, 0.5, x0, y0) - 0.5)) {
        fetch = Fetch::Nearest;
        texelOffset = 0.0;
      }
    }
    tint = Tint::None;
    if (!flat) {
      tint = Tint::Interpolated;
    } else if (c[0].c[0] != 255.0f || c[0].c[1] != 255.0f || c[0].c[2] != 255.0f || c[0].c[3] != 255.0f) {
      tint = Tint::Flat;
      st.cr = static_cast<std::uint32_t>(c[0].c[0]), st.cg = static_cast<std::uint32_t>(c[0].c[1]);
      st.cb = static_cast<std::uint32_t>(c[0].c[2]), st.ca = static_cast<std::uint32_t>(c[0].c[3]);
    }
    if (fetch == Fetch::Solid && tint == Tint::Flat) {
      // One colour for the whole polygon: tint the texel once.
      st.solid = Store(Mul(Load(st.solid), Lanes(st.cr, st.cg, st.cb, st.ca)));
      tint = Tint::None;
    }
    if (fetch == Fetch::Solid && tint == Tint::None && (st.solid >> 24) == 0) return false;
    opaqueFill = fetch == Fetch::Solid && tint == Tint::None && !additive && (st.solid >> 24) == 255;
    span = Pick(fetch, tint, additive);
    st.du = ToFixed(pu.dx);
    st.dv = ToFixed(pv.dx);
    if (tint == Tint::Interpolated) {
      st.dr = ToFixed32(pc[0].dx), st.dg = ToFixed32(pc[1].dx), st.db = ToFixed32(pc[2].dx), st.da = ToFixed32(pc[3].dx);
    }

    // Edges; horizontal ones cover no row.
    edgeCount = 0;
    float yMin = c[0].y, yMax = c[0].y;
    for (int k = 0; k < n; ++k) {
      const Corner& a = c[k];
      const Corner& b = c[(k + 1) % n];
      yMin = std::min(yMin, a.y), yMax = std::max(yMax, a.y);
      if (a.y == b.y) continue;
      const Corner& top = a.y < b.y ? a : b;
      const Corner& bottom = a.y < b.y ? b : a;
      edges[edgeCount++] = {top.y, bottom.y, top.x, (bottom.x - top.x) / (bottom.y - top.y)};
    }
    // Rows whose centre is in [yMin, yMax).
    rowBegin = static_cast<int>(std::clamp(std::ceil(yMin - 0.5f), 0.0f, static_cast<float>(frameHeight)));
    rowEnd = static_cast<int>(std::clamp(std::ceil(yMax - 0.5f), 0.0f, static_cast<float>(frameHeight)));
    return rowBegin < rowEnd;
  }

  // Draws rows [from, to) of the polygon into a frame `w` pixels wide.
  void DrawRows(std::uint32_t* pixels, int w, int from, int to) const {
    for (int row = from; row < to; ++row) {
      const float yc = static_cast<float>(row) + 0.5f;
      float xl = std::numeric_limits<float>::infinity(), xr = -xl;
      for (int k = 0; k < edgeCount; ++k) {
        const Edge& e = edges[k];
        if (yc < e.y0 || yc >= e.y1) continue;
        const float x = e.x0 + (yc - e.y0) * e.slope;
        xl = std::min(xl, x), xr = std::max(xr, x);
      }
      if (!(xl < xr)) continue;
      // Pixels whose centre is in [xl, xr).
      const int colBegin = static_cast<int>(std::clamp(std::ceil(xl - 0.5f), 0.0f, static_cast<float>(w)));
      const int colEnd = static_cast<int>(std::clamp(std::ceil(xr - 0.5f), 0.0f, static_cast<float>(w)));
      if (colBegin >= colEnd) continue;
      std::uint32_t* dst = pixels + static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + colBegin;
      if (opaqueFill) {
        std::fill(dst, dst + (colEnd - colBegin), st.solid);
        continue;
      }
      const double px = static_cast<double>(colBegin) + 0.5, py = yc;
      SpanState s = st;
      SpanFn fn = span.inside;
      if (fetch != Fetch::Solid) {
        s.u = ToFixed(pu.At(px, py, x0, y0) - texelOffset);
        s.v = ToFixed(pv.At(px, py, x0, y0) - texelOffset);
        // Coordinates are linear along the span: inside at both ends, inside all through.
        const std::int64_t n = colEnd - colBegin - 1;
        const std::int64_t u1 = s.u + s.du * n, v1 = s.v + s.dv * n;
        const int right = fetch == Fetch::Bilinear ? tex.w - 2 : tex.w - 1, bottom = fetch == Fetch::Bilinear ? tex.h - 2 : tex.h - 1;
        auto in = [](std::int64_t c, int hi) { return c >= 0 && (c >> 16) <= hi; };
        if (!(in(s.u, right) && in(u1, right) && in(s.v, bottom) && in(v1, bottom))) fn = span.clamped;
      }
      if (tint == Tint::Interpolated) {
        s.r = ToFixed32(pc[0].At(px, py, x0, y0)), s.g = ToFixed32(pc[1].At(px, py, x0, y0));
        s.b = ToFixed32(pc[2].At(px, py, x0, y0)), s.a = ToFixed32(pc[3].At(px, py, x0, y0));
      }
      fn(dst, colEnd - colBegin, tex, s);
    }
  }
};

SoftwareRasterizer::SoftwareRasterizer() = default;
SoftwareRasterizer::~SoftwareRasterizer() = default;

void SoftwareRasterizer::Resize(int width, int height) {
  w_ = std::max(width, 1);
  h_ = std::max(height, 1);
  pixels_.resize(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_));
}

void SoftwareRasterizer::Clear(Color c) {
  std::fill(pixels_.begin(), pixels_.end(), Textures::Pack(Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255));
}

void SoftwareRasterizer::Draw(const DrawList& list, float scale) {
  static const std::uint32_t kWhite = 0xFFFFFFFFu;
  const std::vector<Vertex>& vertices = list.vertices();
  const std::vector<int>& indices = list.indices();
  const auto vertexCount = vertices.size();
  std::size_t count = 0;
  auto add = [&](const Corner* c, int n, const TexView& tex, bool additive) {
    if (count == polygons_.size()) polygons_.emplace_back();
    if (polygons_[count].Prepare(c, n, tex, additive, h_)) ++count;
  };
  for (const DrawBatch& b : list.batches()) {
    // An unknown or empty texture draws its geometry in the vertex colours.
    TexView tex{&kWhite, 1, 1, false};
    if (const TextureData* data = Textures::Get(b.texture);
        data && data->width > 0 && data->height > 0 &&
        data->pixels.size() == static_cast<std::size_t>(data->width) * static_cast<std::size_t>(data->height))
      tex = {data->pixels.data(), data->width, data->height, data->smooth};
    const bool additive = b.blend == BlendMode::Additive;
    const float tw = static_cast<float>(tex.w), th = static_cast<float>(tex.h);
    auto corner = [&](int index, Corner& out) {
      if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) return false;
      const Vertex& v = vertices[static_cast<std::size_t>(index)];
      if (!Finite(v)) return false;
      out = {v.x * scale, v.y * scale, v.u * tw, v.v * th,
             {static_cast<float>(v.r), static_cast<float>(v.g), static_cast<float>(v.b), static_cast<float>(v.a)}};
      return true;
    };
    const int* idx = indices.data() + b.firstIndex;
    const auto indexCount = static_cast<std::size_t>(b.indexCount);
    std::size_t i = 0;
    Corner q[4];
    while (i + 3 <= indexCount) {
      // Two triangles a b c, a c d over a parallelogram with one linear mapping: one quad.
      if (i + 6 <= indexCount && idx[i + 3] == idx[i] && idx[i + 4] == idx[i + 2] && corner(idx[i], q[0]) &&
          corner(idx[i + 1], q[1]) && corner(idx[i + 2], q[2]) && corner(idx[i + 5], q[3])) {
        bool planar = std::fabs(q[0].x + q[2].x - q[1].x - q[3].x) < 0.01f &&
                      std::fabs(q[0].y + q[2].y - q[1].y - q[3].y) < 0.01f &&
                      std::fabs(q[0].u + q[2].u - q[1].u - q[3].u) < 0.01f &&
                      std::fabs(q[0].v + q[2].v - q[1].v - q[3].v) < 0.01f;
        for (int ch = 0; ch < 4 && planar; ++ch) planar = q[0].c[ch] + q[2].c[ch] == q[1].c[ch] + q[3].c[ch];
        if (planar) {
          add(q, 4, tex, additive);
          i += 6;
          continue;
        }
      }
      if (corner(idx[i], q[0]) && corner(idx[i + 1], q[1]) && corner(idx[i + 2], q[2])) add(q, 3, tex, additive);
      i += 3;
    }
  }
  // Each band's polygons in list order (a counting sort by band).
  const int bands = (h_ + kBandRows - 1) / kBandRows;
  bandFirst_.assign(static_cast<std::size_t>(bands) + 1, 0u);
  for (std::size_t k = 0; k < count; ++k) {
    const Polygon& p = polygons_[k];
    for (int band = p.rowBegin / kBandRows; band <= (p.rowEnd - 1) / kBandRows; ++band) ++bandFirst_[static_cast<std::size_t>(band) + 1];
  }
  for (int band = 0; band < bands; ++band) bandFirst_[static_cast<std::size_t>(band) + 1] += bandFirst_[static_cast<std::size_t>(band)];
  binned_.resize(bandFirst_.back());
  bandFill_.assign(bandFirst_.begin(), bandFirst_.end() - 1);
  for (std::size_t k = 0; k < count; ++k) {
    const Polygon& p = polygons_[k];
    for (int band = p.rowBegin / kBandRows; band <= (p.rowEnd - 1) / kBandRows; ++band)
      binned_[bandFill_[static_cast<std::size_t>(band)]++] = static_cast<std::uint32_t>(k);
  }
  for (int band = 0; band < bands; ++band) {
    const int top = band * kBandRows, bottom = std::min(h_, top + kBandRows);
    for (std::uint32_t at = bandFirst_[static_cast<std::size_t>(band)]; at < bandFirst_[static_cast<std::size_t>(band) + 1]; ++at) {
      const Polygon& p = polygons_[binned_[at]];
      p.DrawRows(pixels_.data(), w_, std::max(p.rowBegin, top), std::min(p.rowEnd, bottom));
    }
  }
}

}  // namespace engine
