/*
 * Reads typed fields out of one JSON object and gathers the mistakes instead of stopping at the
 * first. The typed readers go through Field, which marks the key as read and looks it up; a bad
 * value is reported through Error and replaced by a neutral one, so reading goes on. Nested
 * objects get child readers that share the parent's failure flag but keep their own set of read
 * keys. Finish compares that set with the object's keys, so it must come after the last read.
 */
#include "Scripts/Datas/ContentReader.h"

#include <limits>

#include <engine/scene/Template.h>

// Starts a new failure flag for the record; only the pointer to the JSON is kept.
ContentReader::ContentReader(const Json& json, const Context& context, std::string entry)
    : json_(&json), context_(context), entry_(std::move(entry)), failed_(std::make_shared<bool>(false)) {
  if (!json.is_object()) Error("not a JSON object");
}

// Sharing failed_ makes an error at any depth turn ok() false for the whole record, while read_
// starts empty because keys are counted per object.
ContentReader::ContentReader(const Json& json, const ContentReader& parent, std::string path)
    : json_(&json), context_(parent.context_), entry_(parent.entry_), path_(std::move(path)), failed_(parent.failed_) {
  if (!json.is_object()) Error("field \"" + path_ + "\" is not an object");
}

// The flag is set even when the context has no report list, so ok() works without one.
void ContentReader::Error(const std::string& message) {
  *failed_ = true;
  if (context_.reports)
    context_.reports->push_back({ContentReport::Severity::error, context_.file, entry_, message});
}

void ContentReader::Finish() {
  // The constructor has already reported a value that is not an object, and it has no keys to
  // check.
  if (!json_->is_object()) return;
  for (const auto& [key, value] : json_->items())
    if (!read_.count(key)) Error("unknown field \"" + Path(key.c_str()) + "\"");
}

bool ContentReader::Has(const char* key) const { return json_->is_object() && json_->contains(key); }

// Returns null when there is no value to read. The key is marked before the lookup, so a field of
// the wrong type is not reported a second time by Finish as unknown.
const ContentReader::Json* ContentReader::Field(const char* key, bool required) {
  Mark(key);
  if (!json_->is_object()) return nullptr;
  const auto it = json_->find(key);
  if (it == json_->end()) {
    if (required) Error("field \"" + Path(key) + "\" is missing");
    return nullptr;
  }
  return &*it;
}

void ContentReader::TypeError(const char* key, const char* expected) {
  Error("field \"" + Path(key) + "\" is not " + expected);
}

namespace {
// Unsigned values are tested first because the library also counts them as integers:
// 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range test. A
// number written with a fraction, even 3.0, is refused.
bool IsInt32(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}
}  // namespace

// On a missing or mistyped field the error is recorded and 0 returned, so callers tell a real 0
// from a failure by ok().
float ContentReader::Float(const char* key) {
  const Json* v = Field(key, true);
  if (!v) return 0.0f;
  if (!v->is_number()) {
    TypeError(key, "a number");
    return 0.0f;
  }
  return static_cast<float>(v->get<double>());
}
// The default stands in for an absent key only. A key that is present with a wrong type, null
// included, is still an error and gives 0, not the default.
float ContentReader::Float(const char* key, float valueDefault) { return Has(key) ? Float(key) : (Mark(key), valueDefault); }

std::int32_t ContentReader::Int(const char* key) {
  const Json* v = Field(key, true);
  if (!v) return 0;
  if (!IsInt32(*v)) {
    TypeError(key, "a whole number");
    return 0;
  }
  return static_cast<std::int32_t>(v->get<std::int64_t>());
}
std::int32_t ContentReader::Int(const char* key, std::int32_t valueDefault) {
  return Has(key) ? Int(key) : (Mark(key), valueDefault);
}

bool ContentReader::Bool(const char* key) {
  const Json* v = Field(key, true);
  if (!v) return false;
  if (!v->is_boolean()) {
    TypeError(key, "true or false");
    return false;
  }
  return v->get<bool>();
}
bool ContentReader::Bool(const char* key, bool valueDefault) { return Has(key) ? Bool(key) : (Mark(key), valueDefault); }

std::string ContentReader::Text(const char* key) {
  const Json* v = Field(key, true);
  if (!v) return {};
  if (!v->is_string()) {
    TypeError(key, "a text");
    return {};
  }
  return v->get<std::string>();
}
std::string ContentReader::Text(const char* key, const std::string& valueDefault) {
  return Has(key) ? Text(key) : (Mark(key), valueDefault);
}

// One element of a wrong type discards the whole list, so [1, "x"] gives an empty vector and a
// single error.
std::vector<float> ContentReader::Floats(const char* key, std::size_t minCount) {
  std::vector<float> out;
  const Json* v = Field(key, true);
  if (!v) return out;
  if (!v->is_array()) {
    TypeError(key, "an array of numbers");
    return out;
  }
  for (const auto& e : *v) {
    if (!e.is_number()) {
      TypeError(key, "an array of numbers");
      return {};
    }
    out.push_back(static_cast<float>(e.get<double>()));
  }
  // A short array is reported but still returned as it is, so code that indexes up to minCount
  // must check ok() or the size first.
  if (out.size() < minCount)
    Error("field \"" + Path(key) + "\" holds " + std::to_string(out.size()) + " values, at least " +
          std::to_string(minCount) + " are needed");
  return out;
}

std::vector<std::int32_t> ContentReader::Ints(const char* key, std::size_t minCount) {
  std::vector<std::int32_t> out;
  const Json* v = Field(key, true);
  if (!v) return out;
  if (!v->is_array()) {
    TypeError(key, "an array of whole numbers");
    return out;
  }
  for (const auto& e : *v) {
    if (!IsInt32(e)) {
      TypeError(key, "an array of whole numbers");
      return {};
    }
    out.push_back(static_cast<std::int32_t>(e.get<std::int64_t>()));
  }
  if (out.size() < minCount)
    Error("field \"" + Path(key) + "\" holds " + std::to_string(out.size()) + " values, at least " +
          std::to_string(minCount) + " are needed");
  return out;
}

std::vector<std::string> ContentReader::Texts(const char* key) {
  std::vector<std::string> out;
  const Json* v = Field(key, true);
  if (!v) return out;
  if (!v->is_array()) {
    TypeError(key, "an array of texts");
    return out;
  }
  for (const auto& e : *v) {
    if (!e.is_string()) {
      TypeError(key, "an array of texts");
      return {};
    }
    out.push_back(e.get<std::string>());
  }
  return out;
}

// Tries the registered templates first, then the pending names; a pending name is noted in
// pendingUsed and does not fail the record.
void ContentReader::CheckTemplate(const std::string& name, const std::string& field) {
  if (name.empty()) {
    Error("field \"" + field + "\" names no template");
    return;
  }
  if (engine::Templates::Find(name)) return;
  if (context_.pendingTemplates && context_.pendingTemplates->count(name)) {
    if (context_.pendingUsed) context_.pendingUsed->insert(name);
    return;
  }
  Error("template \"" + name + "\" in field \"" + field + "\" does not resolve");
}

// Tells a failed read from a text that is really empty. Template relies on this: a missing field
// gives one error and not a second one about an empty name.
bool ContentReader::ReadText(const char* key, std::string& out) {
  const Json* v = Field(key, true);
  if (!v) return false;
  if (!v->is_string()) {
    TypeError(key, "a text");
    return false;
  }
  out = v->get<std::string>();
  return true;
}

std::string ContentReader::Template(const char* key) {
  std::string name;
  if (ReadText(key, name)) CheckTemplate(name, Path(key));
  return name;
}

std::vector<std::string> ContentReader::Templates(const char* key) {
  std::vector<std::string> names = Texts(key);
  // Texts returns an empty list after a type error, so no name is checked then.
  for (const auto& name : names) CheckTemplate(name, Path(key));
  return names;
}

void ContentReader::Object(const char* key, const std::function<void(ContentReader&)>& read) {
  const Json* v = Field(key, true);
  if (!v) return;
  // The child is built before the type test because its constructor is what reports a value that
  // is not an object.
  ContentReader child(*v, *this, Path(key));
  if (!v->is_object()) return;
  read(child);
  child.Finish();
}

void ContentReader::Objects(const char* key, const std::function<void(ContentReader&, std::size_t)>& read) {
  const Json* v = Field(key, true);
  if (!v) return;
  if (!v->is_array()) {
    TypeError(key, "an array of objects");
    return;
  }
  for (std::size_t i = 0; i < v->size(); ++i) {
    const Json& e = (*v)[i];
    // The index becomes part of the path: field "x" of the third element of "list" is reported as
    // "list[2].x".
    ContentReader child(e, *this, Path(key) + "[" + std::to_string(i) + "]");
    // A bad element is skipped, but i still counts it, so the index passed to the callback stays
    // the position in the array.
    if (!e.is_object()) continue;
    read(child, i);
    child.Finish();
  }
}
