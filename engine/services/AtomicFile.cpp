/*
 * Reads whole files and replaces them in one step. A write goes to a temporary file beside the
 * target, which is then renamed over it, so a write that fails part way leaves the old content in
 * place. Failures show in the return values, and writes can also give the system's reason in
 * error. A damaged file can be renamed out of the way and kept.
 */
#include "engine/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Reads errno, so it must be called before another system call can change it.
std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " '" + path + "': " + std::strerror(errno);
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated.
bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// Null means the file could not be opened or read; an empty file gives an empty vector.
std::optional<std::vector<std::uint8_t>> AtomicFile::ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  struct stat st {};
  // Straight into a buffer of the file's size; what a growing file adds comes in pieces.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t used = 0;
  std::uint8_t more[16384];
  for (;;) {
    // If a file of 100 bytes grows to 120 during the read, 100 go straight into bytes and 20 come
    // through more; from then on used equals bytes.size().
    const bool inPlace = used < bytes.size();
    const ssize_t n = inPlace ? ::read(fd, bytes.data() + used, bytes.size() - used) : ::read(fd, more, sizeof more);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    if (!inPlace) bytes.insert(bytes.end(), more, more + n);
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Trims the buffer when the file ended before the size fstat gave.
  bytes.resize(used);
  return bytes;
}

std::optional<std::string> AtomicFile::ReadText(const std::string& path) {
  auto bytes = ReadAll(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool AtomicFile::WriteAll(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error, bool flush) {
  // In the target's directory, since rename cannot cross file systems; the process id keeps the
  // files of two processes apart.
  const std::string temp = path + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = ErrnoText("cannot create", temp);
    return false;
  }
  // The flush comes before the rename, so that path does not come to name data that has yet to
  // reach the disk.
  const bool written = WriteFully(fd, bytes.data(), bytes.size()) && (!flush || ::fsync(fd) == 0);
  // Taken before close and unlink, which may overwrite errno.
  const std::string writeError = written ? std::string() : ErrnoText("cannot write", temp);
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    if (error) *error = writeError;
    return false;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    if (error) *error = ErrnoText("cannot rename onto", path);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

bool AtomicFile::WriteText(const std::string& path, std::string_view text, std::string* error) {
  return WriteAll(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

std::string AtomicFile::MoveAside(const std::string& path, std::string_view reason) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  // Copies set aside within the same second get this name first, then the same with -1, -2 and so
  // on.
  std::string target = path + ".broken-" + stamp;
  // Never overwrite an earlier kept copy.
  for (int n = 1; ::access(target.c_str(), F_OK) == 0; ++n)
    target = path + ".broken-" + stamp + "-" + std::to_string(n);
  // On success nothing is left under path; on failure the file stays there and the result is
  // empty.
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    Log::Error("'" + path + "' is damaged (" + std::string(reason) + ") and could not be moved aside: " +
               std::strerror(errno));
    return {};
  }
  Log::Warning("'" + path + "' is damaged (" + std::string(reason) + "); kept as '" + target +
               "', starting afresh");
  return target;
}

}  // namespace engine
