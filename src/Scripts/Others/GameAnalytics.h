#pragma once
// The game's usage events, each with one text parameter, through one analytics
// client. Until a client is installed, the first event opens the JSON-lines log
// "analytics.jsonl" in the data folder.
#include <memory>
#include <span>
#include <string_view>

#include <engine/services/IAnalytics.h>

class GameAnalytics {
 public:
  static void Use(std::shared_ptr<engine::IAnalytics> client);
  static engine::IAnalytics& Client();

  // "click_on_button" with "button".
  static void LogEventClickButton(std::string_view buttonName);
  // "watch_video_reward" with "videoID" ("board_video", "quest" or "reborn_hero").
  static void LogEventWatchVideo(std::string_view videoID);
  // "play_game" with "stage".
  static void LogEventPlayGame(int stage);
  // "play_game_stage_<stage>" with "minute", the minute of play now begun.
  static void LogEventPlayGame(int stage, int minute);
  // "win_game" with "stage".
  static void LogEventWinGame(int stage);
  // "lose_game_stage_<stage>" with "minute", whole minutes played + 1.
  static void LogEventDefeatGame(int stage, int minute);

  static void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters);
};
