/*
 * Turns JSON text into animator controllers and skeletons, and keeps loaded ones in a process-wide
 * cache by name. A cache lookup that misses reads the file, parses it and builds the object entry
 * by entry through small typed readers. These share one error context: the first failure is
 * recorded there, false or null travels up the call chain, and the half-built object is dropped.
 * Sections are read in dependency order, so that names used by later sections can be looked up in
 * what was already added. Finalize runs last, before the object is handed out.
 */
#include "engine/anim/AnimationLoader.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Carries the first error with the entry it was found in.
struct Ctx {
  // Prefix of the error message; the file loaders pass the path exactly as their caller gave it.
  std::string source;
  // Empty means no failure so far, which is what ok() tests.
  std::string error;
  // Returns false in both cases, so that a reader can record and leave in one expression: `return
  // c.Fail(...)` or `test || c.Fail(...)`. A later failure doesn't overwrite the first. With an
  // empty `where` the message is "source: what", otherwise "source: where: what".
  bool Fail(const std::string& where, const std::string& what) {
    if (error.empty()) error = source + ": " + (where.empty() ? what : where + ": " + what);
    return false;
  }
  // Needed after an optional ReadArray: its null means either an absent field or one of the wrong
  // type, and only the second leaves an error here.
  bool ok() const { return error.empty(); }
};

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Builds the location text for messages, for example `states[2] "Run"`. It is called before the
// entry has been checked, so it must cope with an item that is no object or whose name is missing
// or not a string; then only the index is shown.
std::string Entry(const std::string& list, std::size_t i, const json& item) {
  std::string w = list + "[" + std::to_string(i) + "]";
  if (item.is_object()) {
    auto it = item.find("name");
    if (it != item.end() && it->is_string()) w += " " + Quote(it->get<std::string>());
  }
  return w;
}

// Rejects the first field outside the allowed list, so that a misspelt optional field is an error
// and not silently ignored. `obj` must be an object, because the iterator's key() throws for other
// JSON types; callers run NeedObject first and rely on short-circuiting.
bool OnlyKeys(Ctx& c, const std::string& where, const json& obj, std::initializer_list<const char*> allowed) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    bool known = false;
    for (const char* a : allowed)
      if (it.key() == a) known = true;
    if (!known) return c.Fail(where, "unknown field " + Quote(it.key()));
  }
  return true;
}

bool NeedObject(Ctx& c, const std::string& where, const json& v) {
  return v.is_object() || c.Fail(where, "must be an object");
}

// Returns a pointer into the parsed document, valid only while that document lives. Null means the
// key is absent, and an error is recorded only if it was required. A key with an explicit JSON
// null is present, so it goes on to fail the caller's type test.
const json* Field(Ctx& c, const std::string& where, const json& obj, const char* key, bool required) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (required) c.Fail(where, "missing field " + Quote(key));
    return nullptr;
  }
  return &*it;
}

// When an optional field is absent, `out` keeps what the caller put there, which is how defaults
// work in the callers. An empty string is refused for required fields only.
bool ReadString(Ctx& c, const std::string& where, const json& obj, const char* key, bool required, std::string& out) {
  const json* v = Field(c, where, obj, key, required);
  // Field has already recorded the error if the key was required, so only the result is needed
  // here.
  if (!v) return !required;
  if (!v->is_string()) return c.Fail(where, Quote(key) + " must be a string");
  out = v->get<std::string>();
  if (required && out.empty()) return c.Fail(where, Quote(key) + " must not be empty");
  return true;
}

// Same rules for absent fields as ReadString. Values are limited to magnitudes of 1e9, which also
// keeps the float-to-int conversion in AnimationEventArg::Float within the range of an int.
bool ReadNumber(Ctx& c, const std::string& where, const json& obj, const char* key, bool required, float& out) {
  const json* v = Field(c, where, obj, key, required);
  if (!v) return !required;
  if (!v->is_number()) return c.Fail(where, Quote(key) + " must be a number");
  const double d = v->get<double>();
  // Tested as a double, before narrowing to float, so that a huge number is reported and not
  // converted.
  if (!std::isfinite(d) || std::fabs(d) > 1e9) return c.Fail(where, Quote(key) + " is out of range");
  out = static_cast<float>(d);
  return true;
}

bool ReadBool(Ctx& c, const std::string& where, const json& obj, const char* key, bool required, bool& out) {
  const json* v = Field(c, where, obj, key, required);
  if (!v) return !required;
  if (!v->is_boolean()) return c.Fail(where, Quote(key) + " must be true or false");
  out = v->get<bool>();
  return true;
}

// Returns null both for an absent field and for one that is not a list. For a required list null
// therefore means failure; for an optional one the caller must ask ok() to tell the two apart. An
// empty list is returned like any other.
const json* ReadArray(Ctx& c, const std::string& where, const json& obj, const char* key, bool required) {
  const json* v = Field(c, where, obj, key, required);
  if (!v) return nullptr;
  if (!v->is_array()) {
    c.Fail(where, Quote(key) + " must be a list");
    return nullptr;
  }
  return v;
}

// Fills `out` from a list of minCount to maxCount numbers; `out` must have room for maxCount.
// Elements past the given count are left alone, so callers preset defaults for the optional last
// component.
bool ReadNumbers(Ctx& c, const std::string& where, const json& v, std::size_t minCount, std::size_t maxCount,
                 float* out, std::size_t& count) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
    return c.Fail(where, "\"value\" must be a list of " + std::to_string(minCount) +
                             (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
  count = v.size();
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return c.Fail(where, "\"value\" must hold numbers only");
    const double d = v[i].get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return c.Fail(where, "\"value\" is out of range");
    out[i] = static_cast<float>(d);
  }
  return true;
}

// Reads the optional argument of an event. With none of the three fields, `arg` keeps the caller's
// default, whose kind is None.
bool ReadEventArg(Ctx& c, const std::string& where, const json& e, AnimationEventArg& arg) {
  int kinds = 0;
  if (auto it = e.find("int"); it != e.end()) {
    ++kinds;
    // Goes by how the number is written: 2 is accepted, 2.0 is parsed as a floating-point value
    // and refused.
    if (!it->is_number_integer()) return c.Fail(where, "\"int\" must be a whole number");
    const auto v = it->get<long long>();
    if (v < -2147483647LL || v > 2147483647LL) return c.Fail(where, "\"int\" is out of range");
    arg = AnimationEventArg::Int(static_cast<int>(v));
  }
  if (auto it = e.find("float"); it != e.end()) {
    ++kinds;
    float f = 0.0f;
    // The field is known to exist here; the call is made for its type and range checks.
    if (!ReadNumber(c, where, e, "float", true, f)) return false;
    arg = AnimationEventArg::Float(f);
  }
  if (auto it = e.find("string"); it != e.end()) {
    ++kinds;
    if (!it->is_string()) return c.Fail(where, "\"string\" must be a string");
    arg = AnimationEventArg::String(it->get<std::string>());
  }
  // Checked after reading, so {"int": 1, "float": 2} gets as far as kinds == 2 and fails. The
  // overwritten `arg` doesn't matter, since the caller gives up on the event.
  if (kinds > 1) return c.Fail(where, "an event takes at most one of \"int\", \"float\", \"string\"");
  return true;
}

// Maps a property name to its enum value; `out` is written only on success. `bone` narrows the
// choice to position, scale and rotation.
bool ParseProperty(Ctx& c, const std::string& where, const std::string& name, bool bone, ChannelProperty& out) {
  static const std::pair<const char*, ChannelProperty> kAll[] = {
      {"position", ChannelProperty::Position}, {"scale", ChannelProperty::Scale},
      {"rotation", ChannelProperty::RotationZ}, {"color", ChannelProperty::Color},
      {"alpha", ChannelProperty::Alpha},       {"sprite", ChannelProperty::Sprite},
      {"float", ChannelProperty::Float}};
  for (const auto& [n, p] : kAll)
    if (name == n) {
      // A known property that a bone can't take leaves the loop and ends in the same error as an
      // unknown name, with the list of bone properties in the message.
      if (bone && p != ChannelProperty::Position && p != ChannelProperty::Scale && p != ChannelProperty::RotationZ)
        break;
      out = p;
      return true;
    }
  return c.Fail(where, "unknown property " + Quote(name) +
                           (bone ? " (bones take position, rotation, scale)"
                                 : " (position, scale, rotation, color, alpha, sprite, float)"));
}

// Appends the keys of one channel to `out`. The channel's property must be set beforehand, because
// it decides the form of "value", and its key list must start empty, because the order check
// compares with the last key added.
bool ParseKeys(Ctx& c, const std::string& where, const json& ch, ClipChannel& out) {
  const json* keys = ReadArray(c, where, ch, "keys", true);
  if (!keys) return false;
  if (keys->empty()) return c.Fail(where, "\"keys\" is empty");
  for (std::size_t k = 0; k < keys->size(); ++k) {
    const json& key = (*keys)[k];
    const std::string kw = where + " keys[" + std::to_string(k) + "]";
    if (!NeedObject(c, kw, key) || !OnlyKeys(c, kw, key, {"time", "value"})) return false;
    Keyframe kf;
    if (!ReadNumber(c, kw, key, "time", true, kf.time)) return false;
    // Equal times are allowed: 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at keys[2]. Sampling
    // depends on sorted keys, and they are not sorted here.
    if (k > 0 && kf.time < out.keys.back().time) return c.Fail(kw, "keys must be in time order");
    const json* v = Field(c, kw, key, "value", true);
    if (!v) return false;
    std::size_t n = 0;
    switch (out.property) {
      case ChannelProperty::Position:
      case ChannelProperty::Scale:
        // Preset z before reading, as it may be left out: a scale of [2, 3] becomes (2, 3, 1) and
        // a position of [2, 3] becomes (2, 3, 0). A z of 0 would flatten the scale.
        kf.v[2] = out.property == ChannelProperty::Scale ? 1.0f : 0.0f;
        if (!ReadNumbers(c, kw, *v, 2, 3, kf.v, n)) return false;
        break;
      case ChannelProperty::Color:
        // Alpha is optional, and a colour given as [r, g, b] is opaque.
        kf.v[3] = 1.0f;
        if (!ReadNumbers(c, kw, *v, 3, 4, kf.v, n)) return false;
        break;
      case ChannelProperty::Sprite:
        if (!v->is_string() || v->get<std::string>().empty())
          return c.Fail(kw, "\"value\" must be a sprite name");
        kf.sprite = v->get<std::string>();
        break;
      // Rotation, alpha and float channels hold a single number in v[0].
      default:
        if (!v->is_number()) return c.Fail(kw, "\"value\" must be a number");
        kf.v[0] = static_cast<float>(v->get<double>());
        if (!std::isfinite(kf.v[0]) || std::fabs(kf.v[0]) > 1e9f) return c.Fail(kw, "\"value\" is out of range");
        break;
    }
    out.keys.push_back(std::move(kf));
  }
  return true;
}

// An absent field leaves the preset "linear". An empty string is not treated as absent and fails
// as unknown.
bool ParseInterpolation(Ctx& c, const std::string& where, const json& ch, ClipChannel& out) {
  std::string interp = "linear";
  if (!ReadString(c, where, ch, "interpolation", false, interp)) return false;
  if (interp == "linear")
    out.interpolation = Interpolation::Linear;
  else if (interp == "step")
    out.interpolation = Interpolation::Step;
  else
    return c.Fail(where, "unknown interpolation " + Quote(interp) + " (linear, step)");
  return true;
}

// Builds one clip and sets `out` only when the whole entry was read, so a failure leaves it as it
// was. Events are added in file order; the caller runs Validate afterwards, which sorts them.
bool ParseClip(Ctx& c, const std::string& where, const json& j, std::shared_ptr<AnimationClip>& out) {
  if (!NeedObject(c, where, j) || !OnlyKeys(c, where, j, {"name", "length", "channels", "events"})) return false;
  std::string name;
  float length = 0.0f;
  if (!ReadString(c, where, j, "name", true, name) || !ReadNumber(c, where, j, "length", true, length)) return false;
  if (length < 0.0f) return c.Fail(where, "\"length\" must be 0 or more seconds");
  // A length of 0 passes the test above.
  auto clip = std::make_shared<AnimationClip>(name, length);
  if (const json* chs = ReadArray(c, where, j, "channels", false)) {
    for (std::size_t i = 0; i < chs->size(); ++i) {
      const json& ch = (*chs)[i];
      const std::string cw = where + " channels[" + std::to_string(i) + "]";
      if (!NeedObject(c, cw, ch) || !OnlyKeys(c, cw, ch, {"property", "path", "name", "interpolation", "keys"}))
        return false;
      std::string prop, path, fname;
      ChannelProperty p{};
      if (!ReadString(c, cw, ch, "property", true, prop) || !ParseProperty(c, cw, prop, false, p)) return false;
      if (!ReadString(c, cw, ch, "path", false, path)) return false;
      // The required flag depends on the property: a float channel must have a name, and for other
      // properties a non-empty one is refused below.
      if (!ReadString(c, cw, ch, "name", p == ChannelProperty::Float, fname)) return false;
      if (p != ChannelProperty::Float && !fname.empty()) return c.Fail(cw, "\"name\" is only for float channels");
      // The new channel is filled in place through this reference, so it must be finished before
      // the next AddChannel, which may reallocate the clip's channel vector.
      ClipChannel& channel = clip->AddChannel(p, path, fname);
      if (!ParseInterpolation(c, cw, ch, channel) || !ParseKeys(c, cw, ch, channel)) return false;
    }
  } else if (!c.ok()) {
    return false;
  }
  if (const json* evs = ReadArray(c, where, j, "events", false)) {
    for (std::size_t i = 0; i < evs->size(); ++i) {
      const json& e = (*evs)[i];
      const std::string ew = where + " " + Entry("events", i, e);
      if (!NeedObject(c, ew, e) || !OnlyKeys(c, ew, e, {"normalizedTime", "name", "int", "float", "string"}))
        return false;
      float t = 0.0f;
      std::string ename;
      AnimationEventArg arg;
      if (!ReadNumber(c, ew, e, "normalizedTime", true, t) || !ReadString(c, ew, e, "name", true, ename) ||
          !ReadEventArg(c, ew, e, arg))
        return false;
      // Both ends are included, so an event may sit exactly on the start or the last frame.
      if (t < 0.0f || t > 1.0f) return c.Fail(ew, "\"normalizedTime\" must be within 0..1");
      clip->AddEvent(t, ename, arg);
    }
  } else if (!c.ok()) {
    return false;
  }
  out = std::move(clip);
  return true;
}

// Paths starting with '/' are used as they are; others are resolved by Paths::AssetFile. Returns
// false only if the file can't be opened. Binary mode keeps the bytes unchanged on platforms that
// translate line ends.
bool ReadFile(const std::string& path, std::string& text, std::string& resolved) {
  resolved = (!path.empty() && path[0] == '/') ? path : Paths::AssetFile(path);
  std::ifstream in(resolved, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// Default name of an asset: "anim/hero.controller.json" gives "hero", cut after the last slash and
// before the first dot that follows. Without a slash find_last_of gives npos, and npos + 1 wraps
// to 0, so the name starts at the beginning.
std::string BaseName(const std::string& source) {
  std::string b = source.substr(source.find_last_of('/') + 1);
  return b.substr(0, b.find('.'));
}

}  // namespace

// Builds a controller in the order parameters, clips, states, default state, transitions, since
// each lookup needs its target to be added already. Returns null on the first error and copies the
// message to `error` if that isn't null; on success `error` is left untouched.
std::shared_ptr<AnimatorController> AnimationLoader::ParseController(std::string_view text, const std::string& source,
                                                                    std::string* error) {
  Ctx c{source, {}};
  auto fail = [&]() -> std::shared_ptr<AnimatorController> {
    if (error) *error = c.error;
    return nullptr;
  };
  // The last argument turns off exceptions: bad syntax gives a discarded value, tested next.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    c.Fail("", "not valid JSON");
    return fail();
  }
  if (!NeedObject(c, "", root) ||
      !OnlyKeys(c, "", root, {"name", "parameters", "defaultState", "clips", "states", "transitions"}))
    return fail();
  // Set first, so that the file's base name stays when "name" is absent.
  std::string name = BaseName(source);
  if (!ReadString(c, "", root, "name", false, name)) return fail();
  auto ctrl = std::make_shared<AnimatorController>(name);

  if (const json* ps = ReadArray(c, "", root, "parameters", false)) {
    for (std::size_t i = 0; i < ps->size(); ++i) {
      const json& p = (*ps)[i];
      const std::string w = Entry("parameters", i, p);
      if (!NeedObject(c, w, p) || !OnlyKeys(c, w, p, {"name", "type", "default"})) return fail();
      std::string pname, type;
      bool def = false;
      if (!ReadString(c, w, p, "name", true, pname) || !ReadString(c, w, p, "type", true, type) ||
          !ReadBool(c, w, p, "default", false, def))
        return fail();
      if (type == "bool")
        ctrl->AddParameter(pname, AnimatorParameterType::Bool, def);
      else if (type == "trigger")
        ctrl->AddParameter(pname, AnimatorParameterType::Trigger);
      else {
        c.Fail(w, "unknown type " + Quote(type) + " (bool, trigger)");
        return fail();
      }
    }
  } else if (!c.ok()) {
    return fail();
  }

  // Local to this call and used to resolve the states' clip names. States naming the same clip
  // share one object; a clip that no state names is still checked, then released on return.
  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips;
  if (const json* cs = ReadArray(c, "", root, "clips", false)) {
    for (std::size_t i = 0; i < cs->size(); ++i) {
      const std::string w = Entry("clips", i, (*cs)[i]);
      std::shared_ptr<AnimationClip> clip;
      if (!ParseClip(c, w, (*cs)[i], clip)) return fail();
      if (clips.count(clip->name())) {
        c.Fail(w, "a clip of that name is declared twice");
        return fail();
      }
      // Validated before it goes into the map, so a problem is reported with the entry of the clip
      // and not with the state that uses it.
      if (std::string e = clip->Validate(); !e.empty()) {
        c.Fail(w, e);
        return fail();
      }
      clips[clip->name()] = clip;
    }
  } else if (!c.ok()) {
    return fail();
  }

  const json* ss = ReadArray(c, "", root, "states", true);
  if (!ss) return fail();
  if (ss->empty()) {
    c.Fail("", "\"states\" is empty");
    return fail();
  }
  for (std::size_t i = 0; i < ss->size(); ++i) {
    const json& s = (*ss)[i];
    const std::string w = Entry("states", i, s);
    if (!NeedObject(c, w, s) || !OnlyKeys(c, w, s, {"name", "clip", "end", "next", "speed"})) return fail();
    std::string sname, clipName, end, next;
    float speed = 1.0f;
    if (!ReadString(c, w, s, "name", true, sname) || !ReadString(c, w, s, "clip", false, clipName) ||
        !ReadString(c, w, s, "end", false, end) || !ReadString(c, w, s, "next", false, next) ||
        !ReadNumber(c, w, s, "speed", false, speed))
      return fail();
    // Stays null for a state without a clip, and is passed to AddState like that.
    std::shared_ptr<AnimationClip> clip;
    if (!clipName.empty()) {
      auto it = clips.find(clipName);
      if (it == clips.end()) {
        c.Fail(w, "unknown clip " + Quote(clipName));
        return fail();
      }
      clip = it->second;
    }
    // "end" may be left out: an entry with only "next": "Idle" ends as "next", and one with
    // neither ends as "hold". Both checks on "next" below therefore see the final action, so
    // "end": "loop" together with "next": "Idle" is refused.
    if (end.empty()) end = next.empty() ? "hold" : "next";
    StateEndAction action{};
    if (end == "hold")
      action = StateEndAction::Hold;
    else if (end == "loop")
      action = StateEndAction::Loop;
    else if (end == "next")
      action = StateEndAction::Next;
    else if (end == "deactivate")
      action = StateEndAction::Deactivate;
    else if (end == "destroy")
      action = StateEndAction::Destroy;
    else {
      c.Fail(w, "unknown end " + Quote(end) + " (hold, loop, next, deactivate, destroy)");
      return fail();
    }
    if (action == StateEndAction::Next && next.empty()) {
      c.Fail(w, "missing field \"next\"");
      return fail();
    }
    if (action != StateEndAction::Next && !next.empty()) {
      c.Fail(w, "\"next\" needs \"end\": \"next\"");
      return fail();
    }
    if (speed < 0.0f) {
      c.Fail(w, "\"speed\" must be 0 or more");
      return fail();
    }
    // AddState takes no speed, so it is set through the returned reference at once, before another
    // state is added.
    ctrl->AddState(sname, clip, action, next).speed = speed;
  }
  // Names are checked here to report the entry; Finalize checks them again.
  for (std::size_t i = 0; i < ss->size(); ++i) {
    const json& s = (*ss)[i];
    auto it = s.find("next");
    if (it != s.end() && ctrl->FindState(it->get<std::string>()) < 0) {
      c.Fail(Entry("states", i, s), "unknown next state " + Quote(it->get<std::string>()));
      return fail();
    }
  }

  std::string def;
  if (!ReadString(c, "", root, "defaultState", false, def)) return fail();
  if (!def.empty()) {
    if (ctrl->FindState(def) < 0) {
      c.Fail("defaultState", "unknown state " + Quote(def));
      return fail();
    }
    ctrl->SetDefaultState(def);
  }

  if (const json* ts = ReadArray(c, "", root, "transitions", false)) {
    for (std::size_t i = 0; i < ts->size(); ++i) {
      const json& t = (*ts)[i];
      const std::string w = "transitions[" + std::to_string(i) + "]";
      if (!NeedObject(c, w, t) || !OnlyKeys(c, w, t, {"from", "to", "conditions", "canTransitionToSelf"}))
        return fail();
      std::string from, to;
      bool toSelf = false;
      if (!ReadString(c, w, t, "from", true, from) || !ReadString(c, w, t, "to", true, to) ||
          !ReadBool(c, w, t, "canTransitionToSelf", false, toSelf))
        return fail();
      // "any" is a reserved word in "from": it selects the any-state form below even if a state
      // has that name. In "to" it is an ordinary state name.
      if (from != "any" && ctrl->FindState(from) < 0) {
        c.Fail(w, "unknown state " + Quote(from) + " in \"from\"");
        return fail();
      }
      if (ctrl->FindState(to) < 0) {
        c.Fail(w, "unknown state " + Quote(to) + " in \"to\"");
        return fail();
      }
      // A transition needs the field and at least one condition in it.
      const json* conds = ReadArray(c, w, t, "conditions", true);
      if (!conds) return fail();
      if (conds->empty()) {
        c.Fail(w, "\"conditions\" is empty");
        return fail();
      }
      std::vector<TransitionCondition> list;
      for (std::size_t k = 0; k < conds->size(); ++k) {
        const json& cj = (*conds)[k];
        const std::string cw = w + " conditions[" + std::to_string(k) + "]";
        if (!NeedObject(c, cw, cj) || !OnlyKeys(c, cw, cj, {"bool", "equals", "trigger"})) return fail();
        TransitionCondition cond;
        const bool isBool = cj.contains("bool");
        const bool isTrigger = cj.contains("trigger");
        // Equal flags mean that both fields or neither were given; exactly one must be present.
        if (isBool == isTrigger) {
          c.Fail(cw, "needs one of \"bool\" or \"trigger\"");
          return fail();
        }
        if (!ReadString(c, cw, cj, isBool ? "bool" : "trigger", true, cond.parameter)) return fail();
        // A bool condition must say which value it waits for; "equals" has no default, and a
        // trigger condition can't have it.
        if (isBool && !ReadBool(c, cw, cj, "equals", true, cond.value)) return fail();
        if (!isBool && cj.contains("equals")) {
          c.Fail(cw, "\"equals\" is only for bools");
          return fail();
        }
        const int pi = ctrl->FindParameter(cond.parameter);
        if (pi < 0) {
          c.Fail(cw, "unknown parameter " + Quote(cond.parameter));
          return fail();
        }
        const bool paramIsTrigger =
            ctrl->parameters()[static_cast<std::size_t>(pi)].type == AnimatorParameterType::Trigger;
        // The condition must use the parameter as it was declared: "trigger": "grounded" fails if
        // grounded is a bool. This is why parameters are read before transitions.
        if (paramIsTrigger != isTrigger) {
          c.Fail(cw, "parameter " + Quote(cond.parameter) + " is a " + (paramIsTrigger ? "trigger" : "bool"));
          return fail();
        }
        list.push_back(std::move(cond));
      }
      // The reference is used on the next line only, before another transition is added.
      AnimatorTransition& tr = from == "any" ? ctrl->AddAnyStateTransition(to, std::move(list))
                                             : ctrl->AddTransition(from, to, std::move(list));
      tr.canTransitionToSelf = toSelf;
    }
  } else if (!c.ok()) {
    return fail();
  }

  // Checks the controller as a whole; a problem found here belongs to no single entry, so the
  // location is empty.
  if (std::string e = ctrl->Finalize(); !e.empty()) {
    c.Fail("", e);
    return fail();
  }
  return ctrl;
}

// Builds a skeleton the same way as ParseController builds a controller, with the same error
// contract. Bones come before animations, so that a channel's bone can be looked up. Both lists
// must be present, though neither is tested for being empty here.
std::shared_ptr<SkeletonData> AnimationLoader::ParseSkeleton(std::string_view text, const std::string& source,
                                                             std::string* error) {
  Ctx c{source, {}};
  auto fail = [&]() -> std::shared_ptr<SkeletonData> {
    if (error) *error = c.error;
    return nullptr;
  };
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    c.Fail("", "not valid JSON");
    return fail();
  }
  if (!NeedObject(c, "", root) || !OnlyKeys(c, "", root, {"name", "bones", "animations"})) return fail();
  std::string name = BaseName(source);
  if (!ReadString(c, "", root, "name", false, name)) return fail();
  auto sk = std::make_shared<SkeletonData>(name);
  const json* bones = ReadArray(c, "", root, "bones", true);
  if (!bones) return fail();
  for (std::size_t i = 0; i < bones->size(); ++i) {
    const json& b = (*bones)[i];
    // A bone is given as a plain string, not as an object.
    if (!b.is_string() || b.get<std::string>().empty()) {
      c.Fail("bones[" + std::to_string(i) + "]", "must be a child path");
      return fail();
    }
    sk->AddBone(b.get<std::string>());
  }
  const json* anims = ReadArray(c, "", root, "animations", true);
  if (!anims) return fail();
  for (std::size_t i = 0; i < anims->size(); ++i) {
    const json& a = (*anims)[i];
    const std::string w = Entry("animations", i, a);
    if (!NeedObject(c, w, a) || !OnlyKeys(c, w, a, {"name", "duration", "channels", "events"})) return fail();
    std::string aname;
    float duration = 0.0f;
    if (!ReadString(c, w, a, "name", true, aname) || !ReadNumber(c, w, a, "duration", false, duration))
      return fail();
    // "duration" may be left out and is then passed as 0. The reference is used until the end of
    // this pass, and the next animation is added only in the following one.
    SkeletonAnimation& anim = sk->AddAnimation(aname, duration);
    if (const json* chs = ReadArray(c, w, a, "channels", false)) {
      for (std::size_t k = 0; k < chs->size(); ++k) {
        const json& ch = (*chs)[k];
        const std::string cw = w + " channels[" + std::to_string(k) + "]";
        if (!NeedObject(c, cw, ch) || !OnlyKeys(c, cw, ch, {"bone", "property", "interpolation", "keys"}))
          return fail();
        std::string bone, prop;
        ChannelProperty p{};
        if (!ReadString(c, cw, ch, "bone", true, bone) || !ReadString(c, cw, ch, "property", true, prop) ||
            !ParseProperty(c, cw, prop, true, p))
          return fail();
        // Checked before the channel is added, so the message names the channel with the wrong
        // bone.
        if (sk->FindBone(bone) < 0) {
          c.Fail(cw, "unknown bone " + Quote(bone));
          return fail();
        }
        ClipChannel& channel = anim.AddChannel(bone, p);
        if (!ParseInterpolation(c, cw, ch, channel) || !ParseKeys(c, cw, ch, channel)) return fail();
      }
    } else if (!c.ok()) {
      return fail();
    }
    if (const json* evs = ReadArray(c, w, a, "events", false)) {
      for (std::size_t k = 0; k < evs->size(); ++k) {
        const json& e = (*evs)[k];
        const std::string ew = w + " " + Entry("events", k, e);
        // Unlike a clip's events, these take "time" and not "normalizedTime", and the value isn't
        // limited to 0..1 in this loop.
        if (!NeedObject(c, ew, e) || !OnlyKeys(c, ew, e, {"time", "name", "int", "float", "string"})) return fail();
        float t = 0.0f;
        std::string ename;
        AnimationEventArg arg;
        if (!ReadNumber(c, ew, e, "time", true, t) || !ReadString(c, ew, e, "name", true, ename) ||
            !ReadEventArg(c, ew, e, arg))
          return fail();
        anim.AddEvent(t, ename, arg);
      }
    } else if (!c.ok()) {
      return fail();
    }
  }
  if (std::string e = sk->Finalize(); !e.empty()) {
    c.Fail("", e);
    return fail();
  }
  return sk;
}

// `path` also becomes the source of the parse, so it prefixes the messages and supplies the
// default name of the controller.
std::shared_ptr<AnimatorController> AnimationLoader::LoadControllerFile(const std::string& path, std::string* error) {
  std::string text, resolved;
  if (!ReadFile(path, text, resolved)) {
    if (error) *error = path + ": cannot be read";
    return nullptr;
  }
  return ParseController(text, path, error);
}

std::shared_ptr<SkeletonData> AnimationLoader::LoadSkeletonFile(const std::string& path, std::string* error) {
  std::string text, resolved;
  if (!ReadFile(path, text, resolved)) {
    if (error) *error = path + ": cannot be read";
    return nullptr;
  }
  return ParseSkeleton(text, path, error);
}

// ---------------------------------------------------------------- library

namespace {
// One mutex guards both maps; hold it for any access to either. The transparent comparator
// std::less<> lets find() take a string_view without building a string.
struct LibraryState {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons;
};
// A function-local static is built on the first call, and that is thread-safe, so the library can
// be used even while other static objects are being initialised.
LibraryState& Library() {
  static LibraryState s;
  return s;
}
}  // namespace

namespace {
// The cached entry `name` of `cache`, loaded from anim/<name><suffix> on first use
// (the caller holds the library's lock); a file that does not load is logged and
// answered with null, and tried again next time.
template <class T, class Load>
std::shared_ptr<const T> Cached(std::map<std::string, std::shared_ptr<const T>, std::less<>>& cache,
                                std::string_view name, const char* suffix, Load load) {
  // An entry stored through Add is found here too, so it takes the place of the file of that name.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::string error;
  auto loaded = load("anim/" + std::string(name) + suffix, &error);
  if (!loaded) {
    Log::Error("animation: " + error);
    return nullptr;
  }
  cache.emplace(std::string(name), loaded);
  return loaded;
}
}  // namespace

// The returned pointer shares ownership, so it stays valid after the entry is replaced or the
// library cleared.
std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) {
  LibraryState& lib = Library();
  std::lock_guard lock(lib.mutex);
  return Cached(lib.controllers, name, ".controller.json", AnimationLoader::LoadControllerFile);
}

std::shared_ptr<const SkeletonData> AnimationLibrary::Skeleton(std::string_view name) {
  LibraryState& lib = Library();
  std::lock_guard lock(lib.mutex);
  return Cached(lib.skeletons, name, ".skeleton.json", AnimationLoader::LoadSkeletonFile);
}

// Replaces an entry of the same name. Objects that already hold the old controller keep it; only
// later lookups get the new one.
void AnimationLibrary::Add(std::string name, std::shared_ptr<const AnimatorController> controller) {
  LibraryState& lib = Library();
  std::lock_guard lock(lib.mutex);
  lib.controllers[std::move(name)] = std::move(controller);
}

void AnimationLibrary::Add(std::string name, std::shared_ptr<const SkeletonData> skeleton) {
  LibraryState& lib = Library();
  std::lock_guard lock(lib.mutex);
  lib.skeletons[std::move(name)] = std::move(skeleton);
}

// Empties both caches under one lock. Objects still in use live on through their own pointers, and
// the next lookup goes back to the files, so entries that came from Add must be added again.
void AnimationLibrary::Clear() {
  LibraryState& lib = Library();
  std::lock_guard lock(lib.mutex);
  lib.controllers.clear();
  lib.skeletons.clear();
}

}  // namespace engine
