/*
 * Sends usage events to one shared analytics client. The named events pass through LogOne, which
 * wraps their single parameter, then LogEvent, which asks Client for the destination. Client
 * creates the default one on demand, so events need no set-up call first.
 */
#include "Scripts/Others/GameAnalytics.h"

#include <string>

#include <engine/core/StaticState.h>
#include <engine/services/JsonLinesAnalytics.h>

namespace {
std::shared_ptr<engine::IAnalytics>& Slot() {
  static std::shared_ptr<engine::IAnalytics> client;
  return client;
}

void LogOne(std::string_view event, const char* parameter, std::string value) {
  const engine::AnalyticsParameter p(parameter, std::move(value));
  // The span only points at p, which lives until this call returns.
  GameAnalytics::LogEvent(event, std::span<const engine::AnalyticsParameter>(&p, 1));
}
}  // namespace

// Null is allowed: it drops the current client, and the next event creates the default one.
void GameAnalytics::Use(std::shared_ptr<engine::IAnalytics> client) { Slot() = std::move(client); }

engine::IAnalytics& GameAnalytics::Client() {
  auto& client = Slot();
  if (!client) client = std::make_shared<engine::JsonLinesAnalytics>();
  return *client;
}

void GameAnalytics::LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) {
  Client().LogEvent(name, parameters);
}

void GameAnalytics::LogEventClickButton(std::string_view buttonName) {
  LogOne("click_on_button", "button", std::string(buttonName));
}

void GameAnalytics::LogEventWatchVideo(std::string_view videoID) {
  LogOne("watch_video_reward", "videoID", std::string(videoID));
}

void GameAnalytics::LogEventPlayGame(int stage) { LogOne("play_game", "stage", std::to_string(stage)); }

void GameAnalytics::LogEventPlayGame(int stage, int minute) {
  // The stage is part of the event name here: stage 3, minute 2 gives "play_game_stage_3" with
  // "minute" 2.
  LogOne("play_game_stage_" + std::to_string(stage), "minute", std::to_string(minute));
}

void GameAnalytics::LogEventWinGame(int stage) { LogOne("win_game", "stage", std::to_string(stage)); }

void GameAnalytics::LogEventDefeatGame(int stage, int minute) {
  LogOne("lose_game_stage_" + std::to_string(stage), "minute", std::to_string(minute));
}

namespace {
[[maybe_unused]] const bool kJoined = engine::StaticState::Join("GameAnalytics", [] { GameAnalytics::Use(nullptr); });
}  // namespace
