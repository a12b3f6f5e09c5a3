#pragma once
// The menu's reward boards (quests, daily gift, idle rewards, language), the
// idle rewards' upgrade popup, and the home page's column of buttons that
// open the reward boards, each with its badge.
namespace engine {
class Transform;
}

namespace scenes {

void BuildRewardBoards(engine::Transform* boards);
void BuildRewardPopups(engine::Transform* popups);
// Needs the boards built: the badges ask them for news.
void BuildRewardButtons(engine::Transform* home, engine::Transform* boards);

}  // namespace scenes
