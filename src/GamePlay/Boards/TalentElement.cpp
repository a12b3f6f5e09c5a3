/*
 * Presents a talent as a card and grants it when picked. Setup previews the level after the owned
 * one, Select adds the talent and reports the card to the parent board, and SetState shows the
 * controls that fit the card's state. A watched video ends in the same Select.
 */
#include "GamePlay/Boards/TalentElement.h"

#include <engine/anim/Animator.h>
#include <engine/scene/GameObject.h>

#include "GamePlay/Boards/BoardSelectTalent.h"
#include "GamePlay/Boards/TalentStar.h"
#include "GamePlay/Managers/GamePlay_Data.h"
#include "Scripts/Datas/ResourcesData.h"
#include "Scripts/Datas/Talents/TalentDatabase.h"
#include "Scripts/Others/AudioManager.h"
#include "Scripts/Others/ImageMaterial.h"
#include "Shares/Advertisment/WatchAds.h"

void TalentElement::OnCreate() {
  boardSelectTalent = GetComponentInParent<BoardSelectTalent>(true);
  if (!anim) anim = GetComponent<engine::Animator>();
}

void TalentElement::Setup(TalentID id) {
  talentID = id;
  const TalentDatabase* record = ResourcesData::GetTalentDatabase(id);
  // For an unknown id the card keeps its former texts, icon and stars.
  if (!record) return;
  if (nameText) nameText->text(record->talentName());
  if (icon) icon->sprite(record->icon);
  const int level = GamePlay_Data::GetLevelTalent(id);
  // With level 2 owned, the text describes level 3, two stars are idle and the third is
  // highlighted.
  if (describeText) describeText->text(record->GetTalentDescribe(level + 1));
  if (star) {
    star->gameObject()->SetActive(!record->consume);
    star->Setup(level);
    // Must follow the star Setup above, which hides every star beyond the owned level.
    star->SetupHighlight(level + 1);
  }
}

void TalentElement::Select() {
  GamePlay_Data::AddTalent(talentID);
  // Read after AddTalent, so this is the level just reached and LevelUp plays on the new star.
  const int level = GamePlay_Data::GetLevelTalent(talentID);
  if (star) star->LevelUp(level);
  if (anim && anim->HasState("pop")) anim->Play("pop");
  if (level > 5) AudioManager::PlaySoundStatic("star_super");
  if (boardSelectTalent) boardSelectTalent->AddItem(this);
}

void TalentElement::WatchVideo() {
  engine::Ref<TalentElement> self = this;
  WatchAds::WatchRewardedVideo([self] {
    if (TalentElement* card = self.get()) card->Select();
  });
}

void TalentElement::SetState(int state) {
  state_ = state;
  if (engine::GameObject* o = buttonSelect.get()) o->SetActive(state == 0);
  if (engine::GameObject* o = selectedObj.get()) o->SetActive(state == 1);
  if (engine::GameObject* o = buttonWatchVideo.get())
    o->SetActive(state == 2 && boardSelectTalent && boardSelectTalent->canRerollByAds);
  for (ImageMaterial* bg : bgs)
    if (bg) bg->SetFloat("_EffectAmount", state == 1 ? 1.0f : 0.0f);
}
