#pragma once
// The lines the online summaries share: "{label}: {value}" by language key,
// and the notice of a record the server never got.
#include <string>

namespace engine::ui {
class Label;
}

class SummaryLines {
 public:
  static void Line(engine::ui::Label* label, const char* key, const std::string& value);
  static void Posted(engine::ui::Label* notice, bool posted);
};
