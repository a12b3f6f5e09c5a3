/*
 * Drives the talent records from one table, which ties each id to its record type, its readable
 * fields and the values its level texts take. Create looks up the id, makes the record and stamps
 * the id on it; Fields uses that id to find the record's members by name. Read fills those members
 * from the content, and GetTalentDescribe turns the level's spec into coloured strings for the
 * language text. CheckDescribes runs the specs on empty records, to report names that match
 * nothing.
 */
#include "Scripts/Datas/Talents/TalentDatabase.h"

#include <array>
#include <string_view>

#include <engine/core/Log.h>
#include <engine/math/Color.h>

#include "Scripts/Datas/Talents/AutobotAttackDatabase.h"
#include "Scripts/Datas/Talents/AxeDatabase.h"
#include "Scripts/Datas/Talents/BigGunDatabase.h"
#include "Scripts/Datas/Talents/BlackHoleDatabase.h"
#include "Scripts/Datas/Talents/BombDatabase.h"
#include "Scripts/Datas/Talents/BracerDatabase.h"
#include "Scripts/Datas/Talents/CannonDatabase.h"
#include "Scripts/Datas/Talents/ChainSawDatabase.h"
#include "Scripts/Datas/Talents/CubeDatabase.h"
#include "Scripts/Datas/Talents/DrillShotDatabase.h"
#include "Scripts/Datas/Talents/EarthquakeDatabase.h"
#include "Scripts/Datas/Talents/EnergyBlockDatabase.h"
#include "Scripts/Datas/Talents/EnergyCubeDatabase.h"
#include "Scripts/Datas/Talents/EnergyDrinkDatabase.h"
#include "Scripts/Datas/Talents/HealDatabase.h"
#include "Scripts/Datas/Talents/HellBurnDatabase.h"
#include "Scripts/Datas/Talents/LaserDatabase.h"
#include "Scripts/Datas/Talents/LaserVortexDatabase.h"
#include "Scripts/Datas/Talents/LightningDatabase.h"
#include "Scripts/Datas/Talents/MagnetDatabase.h"
#include "Scripts/Datas/Talents/MagneticDatabase.h"
#include "Scripts/Datas/Talents/MinesDatabase.h"
#include "Scripts/Datas/Talents/MissileDatabase.h"
#include "Scripts/Datas/Talents/OilBottleDatabase.h"
#include "Scripts/Datas/Talents/PenetratingDatabase.h"
#include "Scripts/Datas/Talents/RocketDatabase.h"
#include "Scripts/Datas/Talents/SawBladeDatabase.h"
#include "Scripts/Datas/Talents/ScytheDatabase.h"
#include "Scripts/Datas/Talents/SlashVortexDatabase.h"
#include "Scripts/Datas/Talents/SuperCannonDatabase.h"
#include "Scripts/Datas/Talents/ThroneAttackDatabase.h"
#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Language/LanguageManager.h"
#include "Scripts/Others/GameExtension.h"
#include "Scripts/Others/StringFormat.h"
#include "Scripts/Others/TextColor.h"

namespace {

using Field = TalentDatabase::Field;
using NamedField = TalentDatabase::NamedField;

// How a record's field is reached from the record.
struct Binding {
  // Serves both as the key looked up in the content and as the name used in the level specs.
  const char* name;
  Field (*get)(TalentDatabase&);
};
// The name is the member's own spelling, so renaming a member also changes the content key, and
// the specs must follow. The downcast is unchecked: the record passed in must really be a Record.
// The lambda captures nothing, which lets it be stored as a plain function pointer.
#define TALENT_FIELD(Record, member)                                                     \
  Binding {                                                                              \
#member, [](TalentDatabase & r) -> Field { return &static_cast<Record&>(r).member; } \
  }

// The values each level's text takes, one entry per level: "kind:field" items
// apart by spaces, each the field's value at that level (a single value for a
// field without levels) in the kind's colour; "kind:field*100" shows it as a
// percentage. An empty entry takes no values. Kinds: count, range, time,
// percentage, health, speed, ratio (times 100), yellow, plain.
using Levels = std::array<std::string_view, TalentDatabase::levelMax>;
// The same spec for six levels. The views point at string literals, which outlive the table.
constexpr Levels All(std::string_view values) { return {values, values, values, values, values, values}; }
// For talents whose first level introduces all the numbers and whose later levels repeat only what
// changes.
constexpr Levels FirstThen(std::string_view first, std::string_view rest) {
  return {first, rest, rest, rest, rest, rest};
}

// One row of the table. The type in make and the type in each of the fields must be the same,
// since the bindings cast to it without a check.
struct Entry {
  TalentID id;
  std::unique_ptr<TalentDatabase> (*make)();
  // Only the record's own members; timeLoad and timeLife are added by Fields, so specs may name
  // them without a binding.
  std::vector<Binding> fields;
  // Indexed by level - 1, so level 1 is the first entry.
  Levels describes;
};

// Gives each record type a function of one signature, so the table can hold its address.
template <typename Record>
std::unique_ptr<TalentDatabase> Make() {
  return std::make_unique<Record>();
}

// Built on the first call and never changed afterwards, so pointers into it stay valid for the
// rest of the run.
const std::vector<Entry>& Entries() {
  // A new talent needs a row here, or Create returns null for it. Drill shot shows how the specs
  // work: level 1 takes load time, count, life time and ratio in that order, level 3 is empty and
  // leaves the text as it is, and level 6 takes count and then ratio. A bound field need not
  // appear in a spec; the sizes of drill shot are read but not described.
  static const std::vector<Entry> entries = {
      {TalentID::magnetic,
       &Make<MagneticDatabase>,
       {TALENT_FIELD(MagneticDatabase, ratioDamage), TALENT_FIELD(MagneticDatabase, ranges)},
       FirstThen("ratio:ratioDamage range:ranges time:timeLoad", "range:ranges")},
      {TalentID::sawBlade,
       &Make<SawBladeDatabase>,
       {TALENT_FIELD(SawBladeDatabase, ratioDamage), TALENT_FIELD(SawBladeDatabase, countSaws)},
       FirstThen("time:timeLoad yellow:countSaws ratio:ratioDamage time:timeLife", "yellow:countSaws")},
      {TalentID::oilBottle,
       &Make<OilBottleDatabase>,
       {TALENT_FIELD(OilBottleDatabase, ratioDamage), TALENT_FIELD(OilBottleDatabase, countBottles)},
       FirstThen("time:timeLoad yellow:countBottles ratio:ratioDamage time:timeLife", "yellow:countBottles")},
      {TalentID::lightning,
       &Make<LightningDatabase>,
       {TALENT_FIELD(LightningDatabase, ratioDamage), TALENT_FIELD(LightningDatabase, countLightnings),
        TALENT_FIELD(LightningDatabase, ranges)},
       FirstThen("time:timeLoad count:countLightnings ratio:ratioDamage", "count:countLightnings")},
      {TalentID::cannon,
       &Make<CannonDatabase>,
       {TALENT_FIELD(CannonDatabase, countBullets)},
       All("count:countBullets")},
      {TalentID::superCannon,
       &Make<SuperCannonDatabase>,
       {TALENT_FIELD(SuperCannonDatabase, ratioDamage), TALENT_FIELD(SuperCannonDatabase, ranges),
        TALENT_FIELD(SuperCannonDatabase, countRockets)},
       FirstThen("time:timeLoad count:countRockets ratio:ratioDamage range:ranges", "range:countRockets range:ranges")},
      {TalentID::magnet, &Make<MagnetDatabase>, {TALENT_FIELD(MagnetDatabase, ranges)}, All("range:ranges")},
      {TalentID::heal,
       &Make<HealDatabase>,
       {TALENT_FIELD(HealDatabase, ratioHealWithMaxHp)},
       All("health:ratioHealWithMaxHp*100")},
      {TalentID::chainSaw,
       &Make<ChainSawDatabase>,
       {TALENT_FIELD(ChainSawDatabase, countSlashs), TALENT_FIELD(ChainSawDatabase, sizes),
        TALENT_FIELD(ChainSawDatabase, ranges)},
       All("health:countSlashs speed:sizes*100")},
      {TalentID::slashVortex,
       &Make<SlashVortexDatabase>,
       {TALENT_FIELD(SlashVortexDatabase, timeLoads), TALENT_FIELD(SlashVortexDatabase, ratioDamages)},
       All("time:timeLoads ratio:ratioDamages")},
      {TalentID::axe,
       &Make<AxeDatabase>,
       {TALENT_FIELD(AxeDatabase, ratioDamage), TALENT_FIELD(AxeDatabase, countAxes),
        TALENT_FIELD(AxeDatabase, sizeAxes)},
       Levels{"count:countAxes ratio:ratioDamage", "count:countAxes", "", "count:countAxes", "", "count:countAxes"}},
      {TalentID::blackHole,
       &Make<BlackHoleDatabase>,
       {TALENT_FIELD(BlackHoleDatabase, ratioDamage), TALENT_FIELD(BlackHoleDatabase, timeImpact),
        TALENT_FIELD(BlackHoleDatabase, countBlackHoles), TALENT_FIELD(BlackHoleDatabase, ranges)},
       Levels{"count:countBlackHoles range:ranges ratio:ratioDamage time:timeImpact", "range:ranges",
              "count:countBlackHoles", "range:ranges", "count:countBlackHoles", "count:countBlackHoles"}},
      {TalentID::bracer,
       &Make<BracerDatabase>,
       {TALENT_FIELD(BracerDatabase, percentageTimeIncrease)},
       All("percentage:percentageTimeIncrease")},
      {TalentID::drillShot,
       &Make<DrillShotDatabase>,
       {TALENT_FIELD(DrillShotDatabase, ratioDamages), TALENT_FIELD(DrillShotDatabase, countDrillShots),
        TALENT_FIELD(DrillShotDatabase, sizes)},
       Levels{"time:timeLoad count:countDrillShots time:timeLife ratio:ratioDamages", "count:countDrillShots", "",
              "count:countDrillShots", "ratio:ratioDamages", "count:countDrillShots ratio:ratioDamages"}},
      {TalentID::energyCube,
       &Make<EnergyCubeDatabase>,
       {TALENT_FIELD(EnergyCubeDatabase, percentageReduceReloads)},
       All("percentage:percentageReduceReloads")},
      {TalentID::energyDrink,
       &Make<EnergyDrinkDatabase>,
       {TALENT_FIELD(EnergyDrinkDatabase, percentageHeals), TALENT_FIELD(EnergyDrinkDatabase, timeReloads),
        TALENT_FIELD(EnergyDrinkDatabase, percentageSpawnHealOnKillEnemies)},
       All("percentage:percentageHeals time:timeReloads")},
      {TalentID::mines,
       &Make<MinesDatabase>,
       {TALENT_FIELD(MinesDatabase, ratioDamage), TALENT_FIELD(MinesDatabase, countMines),
        TALENT_FIELD(MinesDatabase, ranges)},
       Levels{"count:countMines time:timeLife ratio:ratioDamage range:ranges", "count:countMines", "range:ranges",
              "count:countMines", "range:ranges", "range:ranges count:countMines"}},
      {TalentID::rocket,
       &Make<RocketDatabase>,
       {TALENT_FIELD(RocketDatabase, ratioDamages), TALENT_FIELD(RocketDatabase, countRockets),
        TALENT_FIELD(RocketDatabase, sizes)},
       Levels{"time:timeLoad count:countRockets ratio:ratioDamages time:timeLife", "count:countRockets", "",
              "count:countRockets", "ratio:ratioDamages", "ratio:ratioDamages"}},
      {TalentID::laser,
       &Make<LaserDatabase>,
       {TALENT_FIELD(LaserDatabase, ratioDamages), TALENT_FIELD(LaserDatabase, countLaser),
        TALENT_FIELD(LaserDatabase, sizes)},
       Levels{"count:countLaser", "ratio:ratioDamages", "", "ratio:ratioDamages", "ratio:ratioDamages",
              "ratio:ratioDamages count:countLaser"}},
      {TalentID::laserVortex,
       &Make<LaserVortexDatabase>,
       {TALENT_FIELD(LaserVortexDatabase, countLaser), TALENT_FIELD(LaserVortexDatabase, ratioDamages),
        TALENT_FIELD(LaserVortexDatabase, ranges), TALENT_FIELD(LaserVortexDatabase, sizes)},
       Levels{"count:countLaser count:ranges ratio:ratioDamages", "", "range:ranges", "ratio:ratioDamages",
              "range:ranges", "range:ranges ratio:ratioDamages"}},
      {TalentID::missile,
       &Make<MissileDatabase>,
       {TALENT_FIELD(MissileDatabase, ratioDamages), TALENT_FIELD(MissileDatabase, counts)},
       Levels{"count:counts", "ratio:ratioDamages", "count:counts", "ratio:ratioDamages", "ratio:ratioDamages",
              "ratio:ratioDamages count:counts"}},
      {TalentID::earthquake,
       &Make<EarthquakeDatabase>,
       {TALENT_FIELD(EarthquakeDatabase, ranges), TALENT_FIELD(EarthquakeDatabase, counts),
        TALENT_FIELD(EarthquakeDatabase, ratioDamages)},
       Levels{"count:counts ratio:ratioDamages range:ranges", "count:counts", "ratio:ratioDamages", "range:ranges",
              "count:counts", "count:counts"}},
      {TalentID::penetrating,
       &Make<PenetratingDatabase>,
       {TALENT_FIELD(PenetratingDatabase, ratioDamages)},
       All("ratio:ratioDamages")},
      {TalentID::bomb,
       &Make<BombDatabase>,
       {TALENT_FIELD(BombDatabase, ratioDamages), TALENT_FIELD(BombDatabase, counts)},
       All("count:counts ratio:ratioDamages")},
      {TalentID::autobotAttack,
       &Make<AutobotAttackDatabase>,
       {TALENT_FIELD(AutobotAttackDatabase, ratioDamages), TALENT_FIELD(AutobotAttackDatabase, counts)},
       All("count:counts ratio:ratioDamages")},
      {TalentID::bigGun,
       &Make<BigGunDatabase>,
       {TALENT_FIELD(BigGunDatabase, ratioDamages), TALENT_FIELD(BigGunDatabase, counts)},
       All("count:counts plain:timeLife ratio:ratioDamages")},
      {TalentID::throneAttack,
       &Make<ThroneAttackDatabase>,
       {TALENT_FIELD(ThroneAttackDatabase, ratioDamages), TALENT_FIELD(ThroneAttackDatabase, counts)},
       All("count:counts ratio:ratioDamages")},
      {TalentID::hellburn,
       &Make<HellBurnDatabase>,
       {TALENT_FIELD(HellBurnDatabase, ratioDamages), TALENT_FIELD(HellBurnDatabase, sizes)},
       All("ratio:ratioDamages")},
      {TalentID::scythe,
       &Make<ScytheDatabase>,
       {TALENT_FIELD(ScytheDatabase, ratioDamages), TALENT_FIELD(ScytheDatabase, sizes)},
       All("ratio:ratioDamages")},
      {TalentID::cube,
       &Make<CubeDatabase>,
       {TALENT_FIELD(CubeDatabase, ratioDamages), TALENT_FIELD(CubeDatabase, sizes)},
       All("ratio:ratioDamages")},
      {TalentID::energyBlock,
       &Make<EnergyBlockDatabase>,
       {TALENT_FIELD(EnergyBlockDatabase, ratioDamages)},
       All("ratio:ratioDamages")},
  };
  return entries;
}
#undef TALENT_FIELD

// Linear search; if an id were listed twice, the first row would win. Null means the id has no
// row.
const Entry* EntryOf(TalentID id) {
  for (const Entry& e : Entries())
    if (e.id == id) return &e;
  return nullptr;
}

// A field's value at a level: ints stay ints, so that they print without a fraction.
using Value = std::variant<std::int32_t, float>;

// Levels count from 1: level 3 reads index 2. A level below 1 or past the end of the list gives
// zero, so a short or empty list cannot be overrun.
template <typename T>
T At(const std::vector<T>& values, std::int32_t level) {
  const auto index = static_cast<std::size_t>(level - 1);
  return level >= 1 && index < values.size() ? values[index] : T{};
}

// Hides whether a field varies by level: a single value is returned whatever the level, a list is
// looked up with At.
Value ValueAt(const Field& field, std::int32_t level) {
  return std::visit(
      [level](auto* f) -> Value {
        using T = std::remove_pointer_t<decltype(f)>;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, std::int32_t>)
          return *f;
        else
          return At(*f, level);
      },
      field);
}

// Used where a kind needs one number type; Colored instead keeps an int an int.
float AsFloat(const Value& v) {
  return std::visit([](auto x) { return static_cast<float>(x); }, v);
}

std::string Colored(const Value& v, const char* color) {
  return std::visit([color](auto x) { return GameExtension::ToColor(x, color); }, v);
}

// Takes an int and an explicit colour, unlike the kinds that go through TextColor.
std::string Yellow(std::int32_t v) {
  return GameExtension::ToColor(std::to_string(v), engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}

// One "kind:field" item as text; false when the kind is unknown.
bool FormatValue(std::string_view kind, const Value& v, std::string& out) {
  // The kinds differ in what they do to the number: ratio multiplies by 100, so 1.5 is passed on
  // as 150, yellow drops any fraction, so 2.9 becomes 2, and speed, ratio and plain convert to
  // float first. An unknown kind leaves out untouched.
  if (kind == "count")
    out = Colored(v, TextColor::countColor);
  else if (kind == "range")
    out = Colored(v, TextColor::rangeColor);
  else if (kind == "time")
    out = Colored(v, TextColor::timeColor);
  else if (kind == "percentage")
    out = Colored(v, TextColor::percentageColor);
  else if (kind == "health")
    out = Colored(v, TextColor::hpColor);
  else if (kind == "speed")
    out = GameExtension::ToColor(AsFloat(v), TextColor::speedColor);
  else if (kind == "ratio")
    out = GameExtension::ToColor(AsFloat(v) * 100.0f, TextColor::damageColor);
  else if (kind == "yellow")
    out = Yellow(static_cast<std::int32_t>(AsFloat(v)));
  else if (kind == "plain")
    out = GameExtension::ToText(AsFloat(v));
  else
    return false;
  return true;
}

// The values of one level's entry; `problem` names the first item that names nothing known.
std::vector<std::string> DescribeValues(std::string_view spec, const std::vector<NamedField>& fields,
                                        std::int32_t level, std::string& problem) {
  std::vector<std::string> values;
  while (!spec.empty()) {
    // With no further space, find gives npos, and substr then takes the whole rest as the last
    // item.
    const std::size_t space = spec.find(' ');
    std::string_view item = spec.substr(0, space);
    spec = space == std::string_view::npos ? std::string_view() : spec.substr(space + 1);
    // Doubled or trailing spaces make empty items, which must not take up a value's place.
    if (item.empty()) continue;
    const std::size_t colon = item.find(':');
    // An item without a colon gets an empty name, which matches no field and so is reported as a
    // problem.
    std::string_view name = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    // For "health:ratioHealWithMaxHp*100" the name loses its last four characters before the
    // lookup, and a stored 0.25 becomes 25. The size test asks for at least one character ahead of
    // the suffix.
    const bool percent = name.size() > 4 && name.substr(name.size() - 4) == "*100";
    if (percent) name.remove_suffix(4);
    const NamedField* field = nullptr;
    // No break, so the last match wins: a record's own field would take precedence over a base
    // field of the same name, as Fields lists the base ones first.
    for (const NamedField& f : fields)
      if (name == f.first) field = &f;
    std::string text;
    Value v = field ? ValueAt(field->second, level) : Value{0};
    if (percent) v = AsFloat(v) * 100.0f;
    if (!field || !FormatValue(item.substr(0, colon), v, text)) {
      // Only the first bad item is kept, so callers pass in an empty string.
      if (problem.empty()) problem = std::string(item);
      // Still pushed as a value, so that the items after it keep their positions in the text.
      text = "?";
    }
    values.push_back(std::move(text));
  }
  return values;
}

}  // namespace

// The way to get a record whose id and type agree, which Fields relies on. Returns null for an id
// without a row.
std::unique_ptr<TalentDatabase> TalentDatabase::Create(TalentID talentID) {
  const Entry* entry = EntryOf(talentID);
  if (!entry) return nullptr;
  std::unique_ptr<TalentDatabase> record = entry->make();
  // Must be set before Fields, Read or the texts are used, since they all look things up by this
  // id.
  record->talentID = talentID;
  return record;
}

// Pairs names with pointers into this very record, so the result must not outlive it. Changing
// talentID to that of another type would make the bindings cast to the wrong class.
std::vector<TalentDatabase::NamedField> TalentDatabase::Fields() {
  std::vector<NamedField> fields = {{"timeLoad", &timeLoad}, {"timeLife", &timeLife}};
  // Without a row, only the two base times are returned.
  if (const Entry* entry = EntryOf(talentID))
    for (const Binding& b : entry->fields) fields.emplace_back(b.name, b.get(*this));
  return fields;
}

// Expects a record made by Create. The shared fields are read by hand, then the rest by the names
// in the table, so a new member is read once it is bound.
void TalentDatabase::Read(ContentReader& reader) {
  // The result is dropped: the id stays the one Create set.
  reader.Enum(kTalentIDNames, "talentID");
  heroID = reader.Enum(kHeroIDNames, "heroID");
  icon = reader.Text("icon");
  consume = reader.Bool("consume");
  stageRequire = reader.Int("stageRequire");
  // The type each pointer has picks the reader call, and lists are read with levelMax as their
  // length argument. The name is captured by an initialiser because C++17 lambdas cannot capture a
  // structured binding directly.
  for (const auto& [name, field] : Fields()) {
    std::visit(
        [&reader, name = name](auto* f) {
          using T = std::remove_pointer_t<decltype(f)>;
          if constexpr (std::is_same_v<T, float>)
            *f = reader.Float(name);
          else if constexpr (std::is_same_v<T, std::int32_t>)
            *f = reader.Int(name);
          else if constexpr (std::is_same_v<T, std::vector<float>>)
            *f = reader.Floats(name, levelMax);
          else
            *f = reader.Ints(name, levelMax);
        },
        field);
  }
}

// Looked up on each call instead of being stored, so the record keeps no copy of the name.
std::string TalentDatabase::talentName() const {
  return language::LanguageManager::GetText("name_talent_" + ToString(talentID));
}

// Fetches the level's language text first, then fills in the values its spec lists. The text alone
// is returned when there is nothing to fill in.
std::string TalentDatabase::GetTalentDescribe(std::int32_t level) const {
  const std::string text =
      language::LanguageManager::GetText("describe_talent_" + ToString(talentID) + "_level_" + std::to_string(level));
  const Entry* entry = EntryOf(talentID);
  // The range check has to come before the lookup below, as level - 1 indexes a fixed array
  // without a check.
  if (!entry || level < 1 || level > levelMax) return text;
  const std::string_view spec = entry->describes[static_cast<std::size_t>(level - 1)];
  if (spec.empty()) return text;
  // Fields() hands out writable pointers; they are only read here.
  std::string problem;
  const auto values = DescribeValues(spec, const_cast<TalentDatabase*>(this)->Fields(), level, problem);
  // A bad spec is logged, but the text is still built, with "?" in the place of the bad value.
  if (!problem.empty())
    engine::Log::Error("TalentDatabase: " + ToString(talentID) + " names nothing known: " + problem);
  return StringFormat::Format(text, values);
}

// Checks names and kinds, not numbers: the records are fresh from Create and have read no content,
// so their empty lists simply give zeros. An empty result means that each listed id has a row and
// that its specs resolve.
std::vector<std::string> TalentDatabase::CheckDescribes() {
  std::vector<std::string> problems;
  for (const auto& [id, name] : kTalentIDNames) {
    const Entry* entry = EntryOf(id);
    if (!entry) {
      problems.push_back(std::string(name) + ": no record");
      // Without a row there are no specs to check, and Create would return null.
      continue;
    }
    // Has to stay alive through the level loop, because fields holds pointers into it.
    auto record = Create(id);
    const auto fields = record->Fields();
    for (std::int32_t level = 1; level <= levelMax; ++level) {
      // Fresh for each level, so a level adds at most one line, naming its first bad item; a
      // second bad item shows up once the first is mended.
      std::string problem;
      DescribeValues(entry->describes[static_cast<std::size_t>(level - 1)], fields, level, problem);
      if (!problem.empty()) problems.push_back(std::string(name) + " level " + std::to_string(level) + ": " + problem);
    }
  }
  return problems;
}
