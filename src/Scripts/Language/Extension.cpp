/*
 * Merges key-to-text tables with emplace, whose false result marks a key already present, so the
 * earlier text wins.
 */
#include "Scripts/Language/Extension.h"

#include <engine/core/Log.h>

namespace language {

void Extension::AddRange(std::map<std::string, std::string>& target, const std::map<std::string, std::string>& source) {
  for (const auto& [key, text] : source) {
    if (!target.emplace(key, text).second) engine::Log::Warning(key);
  }
}

}  // namespace language
