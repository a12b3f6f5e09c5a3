#pragma once
// A reward that knows how to grant itself (Use) and how to show itself as an
// icon with its count (GetObject). Gift assets are shared and never changed:
// reward lists grant copies made by GiftPack::GetGift.
#include <cstdint>
#include <memory>
#include <string>

class ContentReader;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Gift {
 public:
  virtual ~Gift() = default;
  // A gift of a kind ("gold", "gem", "hero", "drone", "equipment"); null for another text.
  static std::unique_ptr<Gift> Create(const std::string& kind);

  std::string name;    // the asset's name; reward packs refer to it
  std::string source;  // template: the icon, carrying a GiftIcon
  std::int32_t count = 0;

  virtual std::unique_ptr<Gift> Clone() const = 0;
  // Grants the gift; the base grants nothing.
  virtual void Use() const {}
  // An icon of the gift from the scene's pool under `parent`, showing the count;
  // null when the template is not registered or there is no pool.
  virtual engine::GameObject* GetObject(engine::Transform* parent) const;

  void Read(ContentReader& reader);

 protected:
  virtual void ReadOwn(ContentReader& reader) { (void)reader; }
};
