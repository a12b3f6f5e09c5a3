// Batched drawing against one SDL_RenderCopyEx per sprite, on SDL's software
// renderer at 1280x720: 10,000 atlas sprites (four sample shapes, a quarter of
// them turned, random tints, four sorting orders) and a 300-glyph text run per
// frame.
//
//  - batched: the render system's pass (each renderer submits its quads, the
//    list is sorted by layer and order and cut into texture/blend runs) and the
//    device: on a GPU renderer one SDL_RenderGeometry call per run; on the
//    software renderer the frame composed on the CPU and handed to SDL as one
//    texture update and one copy.
//  - per sprite: the same renderers sorted the same way, and for each one its
//    destination rectangle and angle from the transform, colour and alpha
//    modulation and SDL_RenderCopyExF; each glyph an SDL_RenderCopyF.
// Both run with SDL's command batching on, so "queue" is the time to hand the
// frame to SDL (for the composing software device: composing it too) and
// "raster" is SDL running the queued commands (SDL_RenderFlush: on the
// software renderer its rasteriser, on a GPU renderer the driver calls); the
// frame costs their sum.
// BENCH_RENDER_DRIVER picks another SDL render driver (e.g. opengl under Xvfb).
// The last lines print both per frame, the calls into SDL per frame (every
// draw, state change and upload) and the ratios; the goal is at most 8 calls
// and the whole frame at least twice as fast.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Engine.h"

#include "bench/support/AllocationCounter.h"

namespace {
using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kSprites = 10000;
constexpr int kGlyphs = 300;

struct Result {
  double queueUs = 0, rasterUs = 0;
  long long frames = 0;
  int sdlCalls = 0;
  long long allocsPerFrame = -1;
};
Result g_batched, g_perSprite;
double g_nullUs = 0;

// One engine, one scene, one SDL renderer for both ways.
struct Bench {
  Bench() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    const char* driver = std::getenv("BENCH_RENDER_DRIVER");
    int index = -1;
    const std::string want = driver ? driver : "software";
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && want == info.name) index = i;
    }
    renderer = window ? SDL_CreateRenderer(window, index, 0) : nullptr;
    if (!renderer) {
      error = std::string("no ") + want + " renderer: " + SDL_GetError();
      return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    driverName = info.name ? info.name : "?";
    device = std::make_unique<SdlRenderDevice>(renderer, 1280, 720, false);

    Log::SetConsoleLevel(LogLevel::Error);
    engine = std::make_unique<Engine>();
    system = &engine->AddSystem<RenderSystem>();
    Engine::RegisterScene("bench", [this](Scene&) { Build(); });
    engine->LoadSceneNow("bench");
    engine->StepFor(1.0 / 60);
    camera->BeginPass();
  }
  ~Bench() {
    engine.reset();
    device.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  void Build() {
    Random::InitState(42);
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().position({0, 0, -10});
    camera = cam->AddComponent<Camera>("main");
    camera->orthographicSize = 5.0f;
    const char* names[] = {"circle", "square", "star", "ring"};
    const float halfW = 5.0f * 1280.0f / 720.0f;
    for (int i = 0; i < kSprites; ++i) {
      GameObject* o = GameObject::Create("S");
      o->transform().position({Random::Range(-halfW + 0.2f, halfW - 0.2f), Random::Range(-4.8f, 4.8f), 0});
      o->transform().localScale({0.22f, 0.22f, 1});
      if (i % 4 == 0) o->transform().localEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
      auto* r = o->AddComponent<SpriteRenderer>(names[i % 4]);
      r->color = Color(Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), 1.0f);
      r->sortingOrder = Random::Range(0, 4);
      r->flipX = i % 3 == 0;
      sprites.push_back(r);
    }
    std::string text;  // six lines of 50 letters
    for (int i = 0; i < kGlyphs; ++i) {
      if (i > 0 && i % 50 == 0) text.push_back('\n');
      text.push_back(static_cast<char>('A' + i % 26));
    }
    GameObject* t = GameObject::Create("Text");
    t->transform().position({200, 400, 0});
    auto* label = t->AddComponent<TextRenderer>(text, true);
    label->fontSize = 18;
    label->sortingOrder = 10;
    textRun = label;
  }

  void Raster() {
    SDL_RenderFlush(renderer);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string error;  // why there is no renderer to draw with
  std::string driverName;
  std::unique_ptr<SdlRenderDevice> device;
  std::unique_ptr<Engine> engine;
  RenderSystem* system = nullptr;
  Camera* camera = nullptr;
  std::vector<SpriteRenderer*> sprites;
  TextRenderer* textRun = nullptr;
  // Per-sprite path scratch.
  std::vector<SpriteRenderer*> order;
  DrawList glyphList;
};

Bench& TheBench() {
  static Bench b;
  return b;
}

double Us(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }

void BM_Batched(benchmark::State& state) {
  Bench& b = TheBench();
  if (!b.error.empty()) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  b.system->DrawTo(*b.device);  // warm: textures uploaded, buffers grown
  b.Raster();
  Result r;
  for (auto _ : state) {
    const long long allocs = benchalloc::count.load();
    const auto t0 = Clock::now();
    b.system->DrawTo(*b.device);
    const auto t1 = Clock::now();
    r.allocsPerFrame = std::max(r.allocsPerFrame, benchalloc::count.load() - allocs);
    b.Raster();
    const auto t2 = Clock::now();
    r.queueUs += Us(t0, t1);
    r.rasterUs += Us(t1, t2);
    ++r.frames;
    r.sdlCalls = b.device->sdlCalls;
  }
  state.counters["sdl_calls"] = r.sdlCalls;
  state.counters["queue_us"] = r.queueUs / static_cast<double>(r.frames);
  g_batched = r;
}

void BM_PerSprite(benchmark::State& state) {
  Bench& b = TheBench();
  if (!b.error.empty()) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  SDL_Texture* atlas = b.device->Bind(SpriteLibrary::Instance().atlas());
  Font* font = Font::Get(FontFace::Regular, 18);
  SDL_Texture* glyphs = b.device->Bind(font->texture());
  Result r;
  const float ppu = b.camera->pixelsPerUnit();
  const auto* aw = Textures::Get(SpriteLibrary::Instance().atlas());
  for (auto _ : state) {
    const auto t0 = Clock::now();
    int calls = 0;
    SDL_SetRenderDrawColor(b.renderer, 26, 30, 40, 255);
    SDL_RenderClear(b.renderer);
    calls += 2;
    b.order.assign(b.sprites.begin(), b.sprites.end());
    std::stable_sort(b.order.begin(), b.order.end(), [](const SpriteRenderer* x, const SpriteRenderer* y) {
      return x->sortingLayer != y->sortingLayer ? x->sortingLayer < y->sortingLayer : x->sortingOrder < y->sortingOrder;
    });
    for (const SpriteRenderer* s : b.order) {
      const Sprite& sp = *s->sprite();
      const Transform& t = *s->transform();
      const Vector3 pos = t.position();
      const Vector3 scale = t.lossyScale();
      const Vector2 size = sp.worldSize();
      const float w = size.x * scale.x * ppu, h = size.y * scale.y * ppu;
      const Vector2 c = b.camera->WorldToTarget(pos);
      const SDL_FRect dst{c.x - w * sp.pivot.x, c.y - h * (1.0f - sp.pivot.y), w, h};
      const SDL_Rect src{static_cast<int>(sp.u0 * static_cast<float>(aw->width)), static_cast<int>(sp.v0 * static_cast<float>(aw->height)),
                         sp.width, sp.height};
      const SDL_FPoint centre{w * sp.pivot.x, h * (1.0f - sp.pivot.y)};
      SDL_SetTextureColorMod(atlas, Color::ToByte(s->color.r), Color::ToByte(s->color.g), Color::ToByte(s->color.b));
      SDL_SetTextureAlphaMod(atlas, Color::ToByte(s->color.a));
      const int flip = (s->flipX ? SDL_FLIP_HORIZONTAL : 0) | (s->flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(b.renderer, atlas, &src, &dst, -static_cast<double>(t.eulerAngles().z), &centre,
                        static_cast<SDL_RendererFlip>(flip));
      calls += 3;
    }
    // The text run: its glyph quads, one copy each.
    b.glyphList.Begin();
    b.textRun->Submit(b.glyphList, nullptr);
    b.glyphList.End();
    const auto* gt = Textures::Get(font->texture());
    const auto& v = b.glyphList.vertices();
    for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
      const SDL_Rect src{static_cast<int>(v[q].u * static_cast<float>(gt->width) + 0.5f), static_cast<int>(v[q].v * static_cast<float>(gt->height) + 0.5f),
                         static_cast<int>(v[q + 2].x - v[q].x), static_cast<int>(v[q + 2].y - v[q].y)};
      const SDL_FRect dst{v[q].x, v[q].y, v[q + 2].x - v[q].x, v[q + 2].y - v[q].y};
      SDL_RenderCopyF(b.renderer, glyphs, &src, &dst);
      ++calls;
    }
    const auto t1 = Clock::now();
    b.Raster();
    const auto t2 = Clock::now();
    r.queueUs += Us(t0, t1);
    r.rasterUs += Us(t1, t2);
    ++r.frames;
    r.sdlCalls = calls;
  }
  SDL_SetTextureColorMod(atlas, 255, 255, 255);
  SDL_SetTextureAlphaMod(atlas, 255);
  state.counters["sdl_calls"] = r.sdlCalls;
  state.counters["queue_us"] = r.queueUs / static_cast<double>(r.frames);
  g_perSprite = r;
}

// The batched path without SDL: what our submission, sort and batching cost alone.
void BM_BatchedNullDevice(benchmark::State& state) {
  Bench& b = TheBench();
  if (!b.error.empty()) {
    state.SkipWithError(b.error.c_str());
    return;
  }
  NullRenderDevice null(1280, 720);
  double us = 0;
  long long frames = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    b.system->DrawTo(null);
    us += Us(t0, Clock::now());
    ++frames;
  }
  state.counters["queue_us"] = us / static_cast<double>(frames);
  g_nullUs = us / static_cast<double>(frames);
}

BENCHMARK(BM_BatchedNullDevice)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Batched)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PerSprite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_batched.frames == 0 || g_perSprite.frames == 0) return 0;
  auto per = [](const Result& r, double total) { return total / static_cast<double>(r.frames); };
  const double bq = per(g_batched, g_batched.queueUs), pq = per(g_perSprite, g_perSprite.queueUs);
  const double br = per(g_batched, g_batched.rasterUs), pr = per(g_perSprite, g_perSprite.rasterUs);
  std::printf("\nrenderer: %s, 1280x720, %d sprites + %d glyphs per frame\n", TheBench().driverName.c_str(), kSprites, kGlyphs);
  std::printf("batched:    queue %8.1f us, raster %8.1f us, frame %8.1f us, %5d calls into SDL, %lld allocations in a warm frame\n",
              bq, br, bq + br, g_batched.sdlCalls, g_batched.allocsPerFrame);
  std::printf("batched, our part alone (null device): %8.1f us/frame\n", g_nullUs);
  std::printf("per sprite: queue %8.1f us, raster %8.1f us, frame %8.1f us, %5d calls into SDL\n", pq, pr, pq + pr,
              g_perSprite.sdlCalls);
  std::printf("per sprite / batched: frame %.2fx, queue %.2fx (goal: frame >= 2x with <= 8 calls into SDL)\n",
              (pq + pr) / (bq + br), pq / bq);
  return 0;
}
