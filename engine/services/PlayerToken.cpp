/*
 * Makes and checks tokens that bind a player id to a shared secret, and loads that secret from the
 * environment or a file. Verify recomputes the token through Sign, so tokens need not be stored
 * anywhere. SecretFromEnvironment falls back to SecretFromFile, and both trim the text, so a
 * newline at the end of the file does not change the tokens.
 */
#include "engine/services/PlayerToken.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>

#include "engine/services/AtomicFile.h"

namespace engine {
namespace {

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 15u]);
  }
  return text;
}

std::string Trimmed(std::string text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  return text.substr(first);
}

}  // namespace

std::string PlayerToken::Sign(std::string_view secret, std::string_view playerId) {
  if (secret.empty()) return {};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // The prefix is part of the signed bytes: id 42 signs "player:42". Changing it invalidates the
  // tokens already issued.
  const std::string message = "player:" + std::string(playerId);
  if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
            reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length))
    return {};
  return Hex(digest, length);
}

bool PlayerToken::Verify(std::string_view secret, std::string_view playerId, std::string_view token) {
  const std::string expected = Sign(secret, playerId);
  // Sign gives an empty text when there is no secret or the HMAC fails; without this test an empty
  // token would then match.
  if (expected.empty() || expected.size() != token.size()) return false;
  // Differences are gathered over the full length instead of returning at the first one, so the
  // time taken does not tell how many leading characters matched.
  unsigned char diff = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    diff |= static_cast<unsigned char>(expected[i] ^ token[i]);
  return diff == 0;
}

std::string PlayerToken::Sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr)) return {};
  return Hex(digest, length);
}

std::optional<std::string> PlayerToken::SecretFromFile(const std::string& path, std::string* error) {
  const auto text = AtomicFile::ReadText(path);
  if (!text) {
    if (error) *error = "cannot read the secret file " + path;
    return std::nullopt;
  }
  std::string secret = Trimmed(*text);
  if (secret.empty()) {
    if (error) *error = "the secret file " + path + " is empty";
    return std::nullopt;
  }
  return secret;
}

std::optional<std::string> PlayerToken::SecretFromEnvironment(std::string* error) {
  if (const char* text = std::getenv("TREEDB_SECRET"); text && *text) {
    // A variable with nothing but white space counts as unset, and the file is tried next.
    std::string secret = Trimmed(text);
    if (!secret.empty()) return secret;
  }
  if (const char* file = std::getenv("TREEDB_SECRET_FILE"); file && *file) return SecretFromFile(file, error);
  if (error) *error = "no shared secret: set TREEDB_SECRET or TREEDB_SECRET_FILE";
  return std::nullopt;
}

}  // namespace engine
