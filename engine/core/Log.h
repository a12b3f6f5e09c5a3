#pragma once
// Developer log: lines go to stderr and to "log.txt" in the data folder once
// Log::OpenFile has been called. Tests can capture lines with a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Appends every later line to `path` (created when missing). Returns false on failure.
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  // Extra receiver of every line (tests); an empty sink removes it.
  static void SetSink(Sink sink);
  // Lines below `level` are not written to stderr (they still reach the file and sink).
  static void SetConsoleLevel(LogLevel level);
};

}  // namespace engine
