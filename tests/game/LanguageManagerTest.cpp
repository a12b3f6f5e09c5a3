// Language sheets and lookups.
#include <gtest/gtest.h>

#include <engine/core/Log.h>

#include "GameFixture.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/SavePrefs/SavePrefs.h"

using language::LanguageAssets;
using language::LanguageManager;

namespace {
// Feeds hand-written tab-separated sheets through LanguageManager and checks what comes back: the
// text, the fallback, and the lines logged about bad rows. LanguageManager is used through static
// members, so SetUp swaps in hooks that read this fixture's `system` and fill `logged`, and
// TearDown takes them out again and calls Reload. A test calls Use to install its own sheets;
// Reload drops them along with the language held in memory, so a test that wants them after a
// Reload calls Use again.
class LanguageManagerTest : public gametest::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    savedSystemLanguage = LanguageManager::systemLanguage;
    LanguageManager::systemLanguage = [this] { return system; };
  }
  void TearDown() override {
    // The sink also captures this fixture, so it has to go before the fixture does.
    engine::Log::SetSink({});
    // The hook captures this fixture: later tests must not call into it.
    LanguageManager::systemLanguage = savedSystemLanguage;
    LanguageManager::Reload();
    GameFixture::TearDown();
  }
  void Use(std::vector<LanguageAssets::Sheet> sheets) {
    auto assets = std::make_unique<LanguageAssets>();
    assets->textAssets = std::move(sheets);
    assets->languageDefault = "English";
    assets->regionDefaults = {{"Vietnamese", "Vietnamese"}};
    LanguageManager::UseAssets(std::move(assets));
  }
  std::vector<std::string> logged;
  std::string system = "English";
  std::function<std::string()> savedSystemLanguage;
};
}  // namespace

TEST_F(LanguageManagerTest, SheetRowsAndCells) {
  // "\\n" puts a backslash and an n into the cell, which reading turns into a line break, while
  // "\r\n" is a real line end whose carriage return must not stay in the last cell. The second
  // hello row loses to the first and is logged.
  Use({{"main",
        "key\tEnglish\tVietnamese\n"
        "hello\tHello\tXin chao\n"
        "two\t\"Two\\nlines\"\tHai[*]dong\r\n"
        "nokey\t\tchi tieng Viet\n"
        "short\tOnly english\t\t\n"
        "hello\tAgain\tLai\n"
        "\n"}});
  struct Case {
    const char* key;
    const char* lang;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"hello", "English", "Hello"},
      {"hello", "Vietnamese", "Xin chao"},
      {"two", "English", "Two\nlines"},             // backslash-n and quotes
      {"two", "Vietnamese", "Hai\ndong"},           // [*] at lookup
      {"nokey", "Vietnamese", "chi tieng Viet"},    // an empty first text keeps the columns in place
      {"nokey", "English", "Have no key nokey"},
      {"short", "Vietnamese", "Only english"},      // empty cell: falls back on the default
      {"hello", "Klingon", "Hello"},                // unknown language: the default's table
      {"missing", "English", "Have no key missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageManager::GetText(c.key, c.lang), c.expected) << c.key << "/" << c.lang;
  EXPECT_NE(std::find(logged.begin(), logged.end(), "Exist key hello; line hello\tAgain\tLai (main)"), logged.end());
}

TEST_F(LanguageManagerTest, AColumnWithoutALanguageNameAndARowWithoutAKeyAreLeftOut) {
  // The header splits into key, English, an empty name and Vietnamese, counted from 0, so column 2
  // is the nameless one. "stray" is dropped with it, and "Xin chao" is still read from column 3.
  const auto sheet = LanguageAssets::ReadSheet(
      {"main", "key\tEnglish\t\tVietnamese\nhello\tHello\tstray\tXin chao\n\tNo key\t\tKhong\n"});
  ASSERT_EQ(sheet.size(), 2u);
  EXPECT_EQ(sheet.count(""), 0u);
  EXPECT_EQ(sheet.at("English").size(), 1u);
  EXPECT_EQ(sheet.at("English").count(""), 0u);
  EXPECT_EQ(sheet.at("English").at("hello"), "Hello");
  EXPECT_EQ(sheet.at("Vietnamese").at("hello"), "Xin chao") << "the later columns keep their places";
  EXPECT_NE(std::find(logged.begin(), logged.end(), "language column 2 has no name (main)"), logged.end());
}

TEST_F(LanguageManagerTest, EarlierSheetsWinAndClashesAreLogged) {
  Use({{"a", "key\tEnglish\nshared\tFrom A\n"}, {"b", "key\tEnglish\nshared\tFrom B\nonlyB\tB\n"}});
  EXPECT_EQ(LanguageManager::GetText("shared", "English"), "From A");
  EXPECT_EQ(LanguageManager::GetText("onlyB", "English"), "B");
  EXPECT_EQ(std::count(logged.begin(), logged.end(), "shared"), 1);
}

TEST_F(LanguageManagerTest, CurrentLanguageIsSavedAndAnnounced) {
  Use({{"main", "key\tEnglish\tVietnamese\nhello\tHello\tXin chao\n"}});
  system = "Vietnamese";
  EXPECT_EQ(LanguageManager::language(), "Vietnamese") << "the region default for the device language";
  int changes = 0;
  LanguageManager::onChangeLanguage().Add([&] { ++changes; });
  LanguageManager::language("English");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(SavePrefs::GetString("Language"), "English");
  EXPECT_EQ(LanguageManager::GetText("hello"), "Hello");
  // Reload makes the next read go back to the saved setting. `system` still says Vietnamese, so
  // the answer English can't have come from the device language.
  LanguageManager::Reload();
  Use({{"main", "key\tEnglish\tVietnamese\nhello\tHello\tXin chao\n"}});
  EXPECT_EQ(LanguageManager::language(), "English") << "read back from the saved setting";
  // The listener holds a reference to the local `changes`, so it must not outlive the test.
  LanguageManager::onChangeLanguage().Clear();
}

TEST_F(LanguageManagerTest, ASavedLanguageTheSheetsDoNotHaveReadsAsTheDefault) {
  const std::string sheet = "key\tEnglish\tVietnamese\nhello\tHello\tXin chao\n";
  struct Case {
    std::string saved;
    const char* expected;
    bool logged;
  };
  const std::vector<Case> cases = {
      {"Vietnamese", "Vietnamese", false},
      {"English", "English", false},
      {"Klingon", "English", true},
      {"vietnamese", "English", true},  // names are matched exactly
      {"", "English", true},
      {"key", "English", true},  // the sheet's key column is no language
      {std::string(1 << 16, 'V'), "English", true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The trace is cut to 16 characters because one case saves a name of 65536.
    SCOPED_TRACE(c.saved.substr(0, 16));
    LanguageManager::Reload();
    Use({{"main", sheet}});
    store_ = std::make_shared<engine::SqlitePrefStore>(dataDir_ + "/language" + std::to_string(i) + ".sqlite");
    SavePrefs::UseStore(store_);  // a fresh store, which logs its refusals afresh
    SavePrefs::SetString("Language", c.saved);
    // Cleared after the value is saved, so that the count below covers just the two reads that
    // follow.
    logged.clear();
    EXPECT_EQ(LanguageManager::language(), c.expected);
    EXPECT_EQ(LanguageManager::GetText("hello"), std::string(c.expected) == "English" ? "Hello" : "Xin chao");
    // Both language() and GetText run before this count, yet a refused name may give one line: the
    // refusal is not repeated on the second read.
    const auto lines = std::count_if(logged.begin(), logged.end(),
                                     [](const std::string& line) { return line.find("'Language'") != std::string::npos; });
    EXPECT_EQ(lines, c.logged ? 1 : 0);
  }
}

TEST_F(LanguageManagerTest, ShippedSheetsLoad) {
  LanguageManager::Reload();
  ASSERT_NE(LanguageManager::languageAssets(), nullptr);
  EXPECT_EQ(LanguageManager::GetText("notice_noInternet", "English").substr(0, 11), "No internet");
}
