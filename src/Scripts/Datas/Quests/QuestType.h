#pragma once
// The tab of the quest board a quest shows in. The member name is part of the
// quest's save keys and must never change. Only daily quests reset.
#include <string>

#include "Scripts/Others/EnumName.h"

enum class QuestType : int { none = -1, daily = 0, battle = 1, general = 2, heroes = 3 };

inline constexpr EnumNameTable<QuestType, 5> kQuestTypeNames = {{
    {QuestType::none, "none"},
    {QuestType::daily, "daily"},
    {QuestType::battle, "battle"},
    {QuestType::general, "general"},
    {QuestType::heroes, "heroes"},
}};

inline std::string ToString(QuestType value) { return EnumName(kQuestTypeNames, value); }
