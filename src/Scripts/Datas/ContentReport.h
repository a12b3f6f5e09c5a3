#pragma once
// One finding of the content loader: the data file, the entry in it and what
// is wrong. Errors mean the entry was not used; warnings leave it in use.
#include <string>

struct ContentReport {
  enum class Severity { warning, error };
  Severity severity = Severity::error;
  std::string file;   // relative to the assets folder, "data/heroes.json"
  std::string entry;  // "entry 3 (raphen)", or "" for the file as a whole
  std::string message;

  bool IsError() const { return severity == Severity::error; }
  // "data/heroes.json: entry 3 (raphen): field "damage" is missing"
  std::string ToString() const { return file + ": " + (entry.empty() ? "" : entry + ": ") + message; }
};
