/*
 * Passes each line in turn to stderr, the open file and the sink, whose state the whole process
 * shares.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
std::FILE* g_file = nullptr;
Log::Sink g_sink;
LogLevel g_consoleLevel = LogLevel::Info;

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  // A string_view need not end in a null, so %.*s is given its length.
  const int len = static_cast<int>(text.size());
  if (level >= g_consoleLevel) std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), len, text.data());
  if (g_file) {
    std::fprintf(g_file, "[%s] %.*s\n", LevelTag(level), len, text.data());
    // Flushing each line keeps it even if the process then crashes.
    std::fflush(g_file);
  }
  if (g_sink) g_sink(level, text);
}

// An earlier file is closed first, so a failed open leaves none.
bool Log::OpenFile(const std::string& path) {
  CloseFile();
  g_file = std::fopen(path.c_str(), "a");
  return g_file != nullptr;
}

void Log::CloseFile() {
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }

}  // namespace engine
