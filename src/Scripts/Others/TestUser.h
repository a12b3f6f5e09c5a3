#pragma once
// The local user of test mode (GameSettings testService): always
// authenticated, named and identified by the device. Authenticate does
// nothing and never calls back.
#include <functional>
#include <string>

class TestUser {
 public:
  static TestUser& instance();

  void Authenticate(const std::function<void(bool)>& callback);
  bool authenticated() const { return true; }
  std::string userName() const;
  std::string id() const;
  bool underage() const { return false; }
  bool isFriend() const { return false; }
};
