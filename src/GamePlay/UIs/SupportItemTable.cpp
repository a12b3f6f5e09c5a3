/*
 * Plays the panel's show and hide states and fills its elements from the item records. The two
 * lists are paired by index, so the order of the elements decides which item each one gets.
 */
#include "GamePlay/UIs/SupportItemTable.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/UIs/SupportItemTableElement.h"
#include "Scripts/Datas/Items/ItemDatabase.h"
#include "Scripts/Datas/ResourcesData.h"

void SupportItemTable::OnCreate() {
  if (!anim) anim = GetComponent<engine::Animator>();
  ShowItem(true);
}

void SupportItemTable::OnStart() { Setup(); }

void SupportItemTable::ShowItem(bool value) {
  show = value;
  const char* state = value ? "show" : "hide";
  if (anim && anim->HasState(state)) anim->Play(state);
}

void SupportItemTable::Swap() { ShowItem(!show); }

void SupportItemTable::Setup() {
  gameObject()->GetComponentsInChildren(elements_, true);
  const auto& records = ResourcesData::GetItemDatabases();
  // Elements beyond the records, or facing a null one, are left as they are.
  for (std::size_t i = 0; i < elements_.size(); ++i)
    if (i < records.size() && records[i]) elements_[i]->Setup(records[i].get());
}
