#pragma once
// Strict reading of one content record from its JSON object. Every field is
// read by name with the type it must have; a missing field (unless read with a
// default), a value of another type, an identifier that is no member of its
// enumeration, a template name that does not resolve, or a field the record
// does not know is reported with the file, the entry and the field, and marks
// the record as failed, so the registry leaves it out.
//
// Template names resolve through engine::Templates::Find. A name that is not
// registered is an error unless the registry's list of pending templates holds
// it (templates that later work will register); those are gathered and
// reported once, as a warning, by the registry.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Datas/ContentReport.h"
#include "Scripts/Others/EnumName.h"

class ContentReader {
 public:
  using Json = nlohmann::json;

  struct Context {
    std::string file;
    std::vector<ContentReport>* reports = nullptr;
    const std::set<std::string>* pendingTemplates = nullptr;  // names allowed to be unregistered
    std::set<std::string>* pendingUsed = nullptr;              // pending names met while reading
  };

  // `json` must outlive the reader. A value that is not an object is reported at once.
  ContentReader(const Json& json, const Context& context, std::string entry);

  bool ok() const { return !*failed_; }
  const std::string& entry() const { return entry_; }
  void Error(const std::string& message);
  // Reports every field that was not read.
  void Finish();
  bool Has(const char* key) const;

  float Float(const char* key);
  float Float(const char* key, float valueDefault);
  std::int32_t Int(const char* key);
  std::int32_t Int(const char* key, std::int32_t valueDefault);
  bool Bool(const char* key);
  bool Bool(const char* key, bool valueDefault);
  std::string Text(const char* key);
  std::string Text(const char* key, const std::string& valueDefault);
  // Arrays of at least `minCount` values.
  std::vector<float> Floats(const char* key, std::size_t minCount = 0);
  std::vector<std::int32_t> Ints(const char* key, std::size_t minCount = 0);
  std::vector<std::string> Texts(const char* key);
  // A template name (or a list of them), checked against the template registry.
  std::string Template(const char* key);
  std::vector<std::string> Templates(const char* key);

  template <typename E, std::size_t N>
  E Enum(const EnumNameTable<E, N>& table, const char* key) {
    std::string name;
    if (!ReadText(key, name)) return table[0].first;
    if (auto member = EnumParse(table, name)) return *member;
    Error("unknown identifier \"" + name + "\" in field \"" + Path(key) + "\"");
    return table[0].first;
  }
  template <typename E, std::size_t N>
  E Enum(const EnumNameTable<E, N>& table, const char* key, E valueDefault) {
    if (!Has(key)) {
      Mark(key);
      return valueDefault;
    }
    return Enum(table, key);
  }

  // A nested object: `read` gets a reader of it, finished afterwards.
  void Object(const char* key, const std::function<void(ContentReader&)>& read);
  // An array of objects: `read` gets a reader of each element (and its index).
  void Objects(const char* key, const std::function<void(ContentReader&, std::size_t)>& read);

  // The check of one template name, for names read some other way.
  void CheckTemplate(const std::string& name, const std::string& field);

 private:
  ContentReader(const Json& json, const ContentReader& parent, std::string path);
  const Json* Field(const char* key, bool required);
  bool ReadText(const char* key, std::string& out);
  std::string Path(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  void Mark(const char* key) { read_.insert(key); }
  void TypeError(const char* key, const char* expected);

  const Json* json_;
  Context context_;
  std::string entry_;
  std::string path_;
  std::shared_ptr<bool> failed_;
  std::set<std::string> read_;
};
