#pragma once
// Helpers shared by the audio tests: a fixture with an AudioSystem, silent or
// tone clips of exact length, a log capture.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Paths.h"
#include "support/TestCache.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace audiotest {

// A clip of exactly `seconds`, filled with a constant non-zero level so the
// mixer has something to play.
inline engine::AudioClipPtr FlatClip(const std::string& name, double seconds) {
  const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate + 0.5);
  return std::make_shared<const engine::AudioClip>(
      name, std::vector<std::int16_t>(frames * engine::AudioClip::kChannels, std::int16_t{1000}));
}

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  int CountContaining(const std::string& part) const {
    int n = 0;
    for (const Line& l : lines) n += l.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<Line> lines;
};

// An engine with an AudioSystem that loads no clips; `Output()` picks the mixer.
class AudioFixture : public testsupport::EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    // Clip folders of a test keep their cache to themselves.
    engine::Paths::SetCacheDir(dataDir_ + "/cache");
    engine::AudioOptions options;
    options.output = Output();
    options.loadClips = false;
    audio_ = &eng().AddSystem<engine::AudioSystem>(options);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Paths::SetCacheDir(testsupport::SharedCacheDir());
  }
  virtual engine::AudioOptions::Output Output() const { return engine::AudioOptions::Output::Null; }

  engine::AudioSource* MakeSource(const std::string& name, engine::AudioClipPtr clip) {
    auto* o = engine::GameObject::Create(name);
    auto* s = o->AddComponent<engine::AudioSource>();
    s->clip(std::move(clip));
    return s;
  }

  engine::AudioSystem* audio_ = nullptr;
};

}  // namespace audiotest

namespace audiotest {

// Writes a 16-bit PCM WAV file of `seconds` of a square wave.
inline void WriteWav(const std::string& path, int rate, int channels, double seconds) {
  const auto frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
  const auto dataBytes = frames * static_cast<std::uint32_t>(channels) * 2u;
  std::vector<std::uint8_t> b;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint32_t v) {
    for (int i = 0; i < 2; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(static_cast<std::uint32_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint32_t>(channels * 2));
  u16(16);
  tag("data");
  u32(dataBytes);
  for (std::uint32_t f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) u16((f / 50) % 2 ? 0x2000u : 0xE000u);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(file) << path;
  std::fwrite(b.data(), 1, b.size(), file);
  std::fclose(file);
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(file) << path;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace audiotest
