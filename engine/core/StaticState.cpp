/*
 * Keeps one process-wide list of named reset callbacks, which ResetAll runs in the order they
 * joined.
 */
#include "engine/core/StaticState.h"

#include <utility>

namespace engine {
namespace {
struct Holder {
  std::string name;
  std::function<void()> reset;
};

// The list is built on first use, so a Join made while another file's statics are being
// initialised finds it ready, whatever order the files initialise in.
std::vector<Holder>& Holders() {
  static std::vector<Holder> holders;
  return holders;
}
}  // namespace

bool StaticState::Join(const std::string& name, std::function<void()> reset) {
  for (const Holder& h : Holders())
    if (h.name == name) return true;
  Holders().push_back({name, std::move(reset)});
  return true;
}

void StaticState::ResetAll() {
  for (const Holder& h : Holders())
    if (h.reset) h.reset();
}

std::vector<std::string> StaticState::Names() {
  std::vector<std::string> names;
  for (const Holder& h : Holders()) names.push_back(h.name);
  return names;
}

}  // namespace engine
