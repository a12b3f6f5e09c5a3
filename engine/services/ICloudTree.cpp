/*
 * Parses JSON text and passes the result to the virtual SetValue; text that does not parse gives a
 * failed task and never gets that far.
 */
#include "engine/services/ICloudTree.h"

#include <string>

#include "engine/services/CloudJsonTree.h"

namespace engine {

Task<Unit> ICloudTree::SetRawJson(const CloudReference& ref, std::string_view text) {
  std::string error;
  auto value = CloudJsonTree::ParseValue(text, &error);
  if (!value) {
    const std::string where = ref.IsValid() ? ref.Path().ToString() : std::string("?");
    return Task<Unit>::FromError("cloud tree: refused JSON for '" + where + "': " + error);
  }
  return SetValue(ref, *value);
}

}  // namespace engine
