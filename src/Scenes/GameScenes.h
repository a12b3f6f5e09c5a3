#pragma once
// The game's three scenes, registered by name: the start scene "GameStart"
// (the first scene of the app), "GameMenu" and "GamePlay".
namespace scenes {

inline constexpr const char* kGameStart = "GameStart";
inline constexpr const char* kGameMenu = "GameMenu";
inline constexpr const char* kGamePlay = "GamePlay";

void RegisterGameScenes();

}  // namespace scenes
