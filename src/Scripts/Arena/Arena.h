#pragma once
// The Arena's records under "ArenaVer3/", as every client writes and reads
// them. The writers give compact JSON with the members in declaration order
// (enumerations as integers, the run's time as TimeSpan::ToConstantText, the
// room's dates as the JSON text of a UTC date, so the node holds a quoted date
// inside a text). The readers take what any client stored: a member that is
// missing, or of the wrong type or out of range, keeps the record's default,
// and a node that is not an object reads as a fresh record.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Datas/CountryCode.h"
#include "Scripts/Datas/DroneID.h"
#include "Scripts/Datas/HeroID.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Others/TimeSpan.h"
#include "Scripts/SavePrefs/Variables/JsonParse.h"

class Arena {
 public:
  // One player's standing: the rank and the room (-1: none).
  struct PlayerData {
    std::string id;
    std::int32_t rank = 1;
    std::int32_t room = -1;

    JsonParse::Json ToJson() const;
    static PlayerData FromJson(const nlohmann::json& node);
  };

  struct RankData {
    // The rank's counters, seeded by the operator.
    struct Info {
      std::int32_t lastRoom = 0;  // the newest room's number
      std::int32_t duration = 24;  // hours a room runs once started

      static Info FromJson(const nlohmann::json& node);
    };

    struct Room {
      struct Info {
        std::int32_t map = 0;
        std::string timeCreatedJson;
        std::string timeStartedJson;  // absent until the room starts

        // The dates over the texts: an absent, empty or unreadable text is the
        // zero date (not started); a date with an offset is taken at its UTC
        // instant, one without a zone as UTC.
        DateTime timeCreated() const { return ReadDate(timeCreatedJson); }
        void timeCreated(const DateTime& value) { timeCreatedJson = DateText(value); }
        DateTime timeStarted() const { return ReadDate(timeStartedJson); }
        void timeStarted(const DateTime& value) { timeStartedJson = DateText(value); }

        // The JSON text of a date: "\"2026-01-02T03:04:05Z\"".
        static std::string DateText(const DateTime& value);
        static DateTime ReadDate(const std::string& text);

        JsonParse::Json ToJson() const;
        static Info FromJson(const nlohmann::json& node);
      };

      // One member's best run.
      struct PlayerData {
        std::string id;
        std::string playerName;
        std::int32_t playerLevel = 0;
        CountryCode countryCode{};
        HeroID heroSelected{};
        DroneID droneSelected{};
        TimeSpan time;
        std::int32_t countKilled = 0;
        std::int32_t goldEarned = 0;

        // By time, then kills: negative when this entry is worse, 0 when both
        // are equal, positive when it is better.
        int CompareTo(const PlayerData& other) const;

        JsonParse::Json ToJson() const;
        static PlayerData FromJson(const nlohmann::json& node);
      };

      // One member's settlement: the room's rank, the place from 1, the rank change.
      struct ResultData {
        std::string id;
        std::int32_t rank = 0;
        std::int32_t top = 0;
        std::int32_t rankPlus = 0;

        JsonParse::Json ToJson() const;
        static ResultData FromJson(const nlohmann::json& node);
      };

      Info info;
      std::map<std::string, PlayerData> playerDatas;
      std::map<std::string, ResultData> resultDatas;
      bool activate = true;  // false once settled; an absent node is true

      // Takes a new member: fewer than ArenaSetup::limit entries and active.
      bool avaiable() const;
      // The entries, best first (longer time, then more kills).
      std::vector<PlayerData> SortedEntries() const;

      JsonParse::Json ToJson() const;
      static Room FromJson(const nlohmann::json& node);
    };

    Info info;
    std::map<std::string, Room> rooms;
  };

  // Paths under the root, the numbers in decimal.
  static constexpr const char* root = "ArenaVer3/";
  static std::string SwitchPath();
  static std::string PlayerPath(const std::string& id);
  static std::string RankInfoPath(int rank);
  static std::string LastRoomPath(int rank);  // with its closing slash
  static std::string RoomPath(int rank, int room);
};
