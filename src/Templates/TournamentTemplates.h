#pragma once
// Templates of the tournament board: a row of its ranked list
// ("TournamentPlayItem") and a row of its reward list ("TournamentRewardItem").
namespace engine {
class GameObject;
}  // namespace engine
class TournamentPlayItem;
class TournamentRewardItem;

namespace templates {

void RegisterTournamentTemplates();
// A ranked row's parts under `root` (also the board's fixed own row).
TournamentPlayItem* BuildTournamentPlayItem(engine::GameObject& root);
TournamentRewardItem* BuildTournamentRewardItem(engine::GameObject& root);

}  // namespace templates
