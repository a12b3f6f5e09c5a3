/*
 * Builds gifts from a kind's name, fills them from content and shows them as pooled icons. Create
 * picks the subclass, then Read takes the shared fields and calls ReadOwn for the subclass's own,
 * so one reader serves both.
 */
#include "Scripts/Datas/Gifts/Gift.h"

#include <engine/scene/GameObject.h>

#include "Scripts/Datas/ContentReader.h"
#include "Scripts/Datas/Gifts/DroneGift.h"
#include "Scripts/Datas/Gifts/EquipmentGift.h"
#include "Scripts/Datas/Gifts/GemGift.h"
#include "Scripts/Datas/Gifts/GiftIcon.h"
#include "Scripts/Datas/Gifts/GoldGift.h"
#include "Scripts/Datas/Gifts/HeroGift.h"
#include "Scripts/ObjectPooling/PoolingManager.h"

std::unique_ptr<Gift> Gift::Create(const std::string& kind) {
  if (kind == "gold") return std::make_unique<GoldGift>();
  if (kind == "gem") return std::make_unique<GemGift>();
  if (kind == "hero") return std::make_unique<HeroGift>();
  if (kind == "drone") return std::make_unique<DroneGift>();
  if (kind == "equipment") return std::make_unique<EquipmentGift>();
  return nullptr;
}

void Gift::Read(ContentReader& reader) {
  // The value is dropped, since the object's class already stands for the kind.
  reader.Text("kind");
  name = reader.Text("name");
  if (reader.ok() && name.empty()) reader.Error("field \"name\" is empty");
  source = reader.Template("source");
  // A gift without a count reads as 0, for which GiftIcon shows no number.
  count = reader.Int("count", 0);
  ReadOwn(reader);
}

engine::GameObject* Gift::GetObject(engine::Transform* parent) const {
  engine::GameObject* icon = PoolingManager::GetObjectPooled(source, parent);
  if (!icon) return nullptr;
  // An icon template without a GiftIcon is still returned, just without a count.
  if (auto* giftIcon = icon->GetComponent<GiftIcon>()) giftIcon->SetCount(count);
  return icon;
}
