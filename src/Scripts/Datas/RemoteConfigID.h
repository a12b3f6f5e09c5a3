/*
 * Lists the remote-configuration keys, turns each into its text and gives each a built-in value.
 * The enum, the name table and the switch of defaults cover the same 13 keys and must be extended
 * together.
 */
#pragma once
// The remote-configuration keys: each member's name is the key text.
// Saved and sent as integers; the member names are part of saved keys.
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Others/EnumName.h"

// Because the integers are saved and sent, a new key takes the next free number; renumbering would
// make stored values point at other keys.
enum class RemoteConfigID : int {
  enabled_hero_team = 0,
  count_to_bonus_gem_shop = 1,
  type_select_talent = 2,
  type_gem_shop = 3,
  canRerollStage1_2 = 4,
  type_data_spawn = 5,
  enabled_item = 6,
  type_very_hard_mode = 7,
  type_hard_mode = 8,
  can_show_ads_on_open_app = 9,
  can_show_ads_on_resume_app = 10,
  time_show_ads_on_open_app = 11,
  watch_video_talent_3 = 12,
};

// The count 13 must follow the number of members, and each text must equal its member's name,
// since that text is the key.
inline constexpr EnumNameTable<RemoteConfigID, 13> kRemoteConfigIDNames = {{
    {RemoteConfigID::enabled_hero_team, "enabled_hero_team"},
    {RemoteConfigID::count_to_bonus_gem_shop, "count_to_bonus_gem_shop"},
    {RemoteConfigID::type_select_talent, "type_select_talent"},
    {RemoteConfigID::type_gem_shop, "type_gem_shop"},
    {RemoteConfigID::canRerollStage1_2, "canRerollStage1_2"},
    {RemoteConfigID::type_data_spawn, "type_data_spawn"},
    {RemoteConfigID::enabled_item, "enabled_item"},
    {RemoteConfigID::type_very_hard_mode, "type_very_hard_mode"},
    {RemoteConfigID::type_hard_mode, "type_hard_mode"},
    {RemoteConfigID::can_show_ads_on_open_app, "can_show_ads_on_open_app"},
    {RemoteConfigID::can_show_ads_on_resume_app, "can_show_ads_on_resume_app"},
    {RemoteConfigID::time_show_ads_on_open_app, "time_show_ads_on_open_app"},
    {RemoteConfigID::watch_video_talent_3, "watch_video_talent_3"},
}};

inline std::string ToString(RemoteConfigID value) { return EnumName(kRemoteConfigIDNames, value); }

// The built-in default of a key, before any fetch: a boolean or a whole number.
inline nlohmann::json RemoteConfigDefault(RemoteConfigID id) {
  // The literal decides the JSON type: false becomes a boolean, 0 a number. Keep the type when
  // changing a default, as code reading the value may depend on it.
  switch (id) {
    case RemoteConfigID::enabled_hero_team: return false;
    case RemoteConfigID::count_to_bonus_gem_shop: return 0;
    case RemoteConfigID::type_select_talent: return 1;
    case RemoteConfigID::type_gem_shop: return 1;
    case RemoteConfigID::canRerollStage1_2: return false;
    case RemoteConfigID::type_data_spawn: return 2;
    case RemoteConfigID::enabled_item: return false;
    case RemoteConfigID::type_very_hard_mode: return 1;
    case RemoteConfigID::type_hard_mode: return 1;
    case RemoteConfigID::can_show_ads_on_open_app: return false;
    case RemoteConfigID::can_show_ads_on_resume_app: return true;
    case RemoteConfigID::time_show_ads_on_open_app: return 20;
    case RemoteConfigID::watch_video_talent_3: return false;
  }
  // Reached only by a value outside the enum, and gives JSON null. With no default label in the
  // switch, a compiler can warn about a member that has no case.
  return nullptr;
}
