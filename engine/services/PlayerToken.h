#pragma once
// The proof that a request comes from a signed-in player: an HMAC-SHA256 of the
// player's id under a secret that the sign-in service and the cloud tree
// service share. The secret is never built in; it comes from a setting:
// the text of $TREEDB_SECRET, else the contents of the file named by
// $TREEDB_SECRET_FILE (surrounding white space dropped).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PlayerToken {
 public:
  // The token of `playerId` (lower-case hex); empty when the secret is empty.
  static std::string Sign(std::string_view secret, std::string_view playerId);
  // Whether `token` is the token of `playerId`, compared in constant time.
  static bool Verify(std::string_view secret, std::string_view playerId, std::string_view token);
  // Hex SHA-256 of `data`.
  static std::string Sha256Hex(std::string_view data);

  // The shared secret from the environment; nothing (and the reason) when it is not set or empty.
  static std::optional<std::string> SecretFromEnvironment(std::string* error = nullptr);
  // The secret kept in `path`; nothing when the file cannot be read or is empty.
  static std::optional<std::string> SecretFromFile(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
