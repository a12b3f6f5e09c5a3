// A label that shows a language key and follows language changes.
#include <gtest/gtest.h>

#include <engine/ui/Label.h>

#include "GameFixture.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Language/LanguageText.h"

using engine::GameObject;

namespace {
// Shows that a LanguageText keeps the label on its object in step with the language: it looks up
// its key, fills the placeholders from `formats` and writes the label again when the language
// changes.
class LanguageTextTest : public gametest::GameFixture {};
}  // namespace

TEST_F(LanguageTextTest, LiveLabelsFollowTheLanguage) {
  auto assets = std::make_unique<language::LanguageAssets>();
  assets->textAssets = {{"t", "key\tEnglish\tVietnamese\ngreet\tHello {0}\tXin chao {0}\n"}};
  assets->languageDefault = "English";
  language::LanguageManager::UseAssets(std::move(assets));
  auto* o = GameObject::Create("title");
  auto* label = o->AddComponent<engine::ui::Label>();
  auto* t = o->AddComponent<LanguageText>();
  t->key = "greet";
  t->formats = {"Ann"};
  Frame();
  EXPECT_EQ(label->text(), "Hello Ann");
  // No frame runs between this call and the check, so the label must be rewritten within the call
  // itself.
  language::LanguageManager::language("Vietnamese");
  EXPECT_EQ(label->text(), "Xin chao Ann") << "shown anew without a scene reload";
  GameObject::Destroy(o);
  Frame();
  language::LanguageManager::language("English");  // the destroyed label has unsubscribed
  language::LanguageManager::Reload();
}

