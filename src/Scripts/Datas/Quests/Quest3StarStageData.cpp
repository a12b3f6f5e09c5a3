/*
 * Measures and describes a quest for the stars won on one stage, which is read from the content or
 * taken from the record's name.
 */
#include "Scripts/Datas/Quests/Quest3StarStageData.h"

#include <charconv>

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"

std::string Quest3StarStageData::describe() const {
  // The target fills the first argument, the coloured stage number the second.
  return Describe(language::LanguageManager::GetText("describe_quest_starStage"),
                  {std::to_string(max), GameExtension::ToColor(std::to_string(stage), "00FFFFFF")});
}

std::int32_t Quest3StarStageData::current() const { return GameDatas::GetStarStage(stage); }

void Quest3StarStageData::GetStage() {
  std::string digits = name;
  // 9 is the length of "QuestData", so "QuestData12" leaves "12".
  if (const auto at = digits.find("QuestData"); at != std::string::npos) digits.erase(at, 9);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole rest must be a number: "12b" or an empty rest leaves the stage unchanged.
  if (error == std::errc() && end == digits.data() + digits.size()) stage = value;
}

void Quest3StarStageData::ReadOwn(ContentReader& reader) {
  stage = reader.Int("stage");
  if (reader.ok() && stage < 1) reader.Error("field \"stage\" must be 1 or more");
}
