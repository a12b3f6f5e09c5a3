#pragma once
// Shared set-up of the content record tests: a fresh player model, a seeded
// random source and language texts given by the test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <engine/core/Random.h>

#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Language/LanguageManager.h"
#include "game/GameFixture.h"

namespace contenttest {

class ContentTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Random::InitState(12345);
  }
  void TearDown() override {
    ResourcesData::Use(nullptr);
    language::LanguageManager::Reload();
    GameFixture::TearDown();
  }
  // English texts by key, in place of the game's sheets.
  static void Texts(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string sheet = "key\tEnglish\n";
    for (const auto& [key, text] : rows) sheet += key + "\t" + text + "\n";
    auto assets = std::make_unique<language::LanguageAssets>();
    assets->textAssets = {{"test.tsv", sheet}};
    assets->languageDefault = "English";
    language::LanguageManager::UseAssets(std::move(assets));
    language::LanguageManager::language("English");
  }
};

}  // namespace contenttest
