#pragma once
// The stage's boards under its board stack.
#include <engine/math/Vector2.h>

namespace engine {
class Transform;
}
class TalentStar;

namespace scenes {

void BuildStageBoards(engine::Transform* boards);
// The talent wheel "BoardTalentSpin" and its detail "BoardTalentDetail".
void BuildTalentWheelBoards(engine::Transform* boards);
// The speech boards "BoardHeroTalking" and "BoardBossTalking" and the notice
// "BoardNoticeRescuedHostage".
void BuildSpeechBoards(engine::Transform* boards);
// The pause board "BoardSummaryTalent" with the in-stage settings, the online
// summaries "BoardSummaryArena" and "BoardSummaryNormalTournament", and the
// shop's stand-in "BoardShop".
void BuildPauseBoards(engine::Transform* boards);
// A row of six level stars (index i standing for level i + 1) with its frames.
TalentStar* MakeTalentStars(engine::Transform* parent, engine::Vector2 pos);

}  // namespace scenes
