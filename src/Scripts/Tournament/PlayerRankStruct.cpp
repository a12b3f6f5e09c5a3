/*
 * Ranks tournament entries and converts them to and from JSON. ToJson and FromJson share their key
 * names: a key renamed on one side only would be read back as a default value, with no error.
 */
#include "Scripts/Tournament/PlayerRankStruct.h"

#include "Scripts/Others/JsonMembers.h"

// An entry with 12 rescued in 60 seconds gives 1 against one with 11 in 90, because time counts
// only between equal counts.
int PlayerRankStruct::CompareTo(const PlayerRankStruct& other) const {
  if (countRescued != other.countRescued) return countRescued < other.countRescued ? -1 : 1;
  if (time.Ticks() != other.time.Ticks()) return time.Ticks() < other.time.Ticks() ? -1 : 1;
  return 0;
}

JsonParse::Json PlayerRankStruct::ToJson() const {
  JsonParse::Json j;
  j["id"] = id;
  j["playerName"] = playerName;
  j["national"] = static_cast<std::int32_t>(national);
  j["heroUsed"] = static_cast<std::int32_t>(heroUsed);
  j["droneUsed"] = static_cast<std::int32_t>(droneUsed);
  j["countRescued"] = countRescued;
  j["time"] = time.ToConstantText();
  j["goldEarned"] = goldEarned;
  return j;
}

std::optional<PlayerRankStruct> PlayerRankStruct::FromJson(const nlohmann::json& node) {
  using namespace JsonMembers;
  if (!node.is_object()) return std::nullopt;
  PlayerRankStruct out;
  ReadText(node, "id", out.id);
  ReadText(node, "playerName", out.playerName);
  ReadEnum(node, "national", out.national);
  ReadEnum(node, "heroUsed", out.heroUsed);
  ReadEnum(node, "droneUsed", out.droneUsed);
  ReadInt(node, "countRescued", out.countRescued);
  std::string time;
  ReadText(node, "time", time);
  // Time arrives as text, so a missing or unparsable one leaves out.time at its default and the
  // rest of the entry is still kept.
  if (auto span = TimeSpan::FromConstantText(time)) out.time = *span;
  ReadInt(node, "goldEarned", out.goldEarned);
  return out;
}
