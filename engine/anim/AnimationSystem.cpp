/*
 * Steps the registered animators, then the registered skeleton players, once per Animate call.
 * Both lists hold plain pointers without ownership, and each item stores its system and slot, so
 * leaving needs no search. An item that leaves only blanks its slot, and the gaps are closed at
 * the start of the next pass, which keeps indices stable while event handlers run.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/scene/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem() {
  animators_.reserve(256);
  players_.reserve(32);
}

// Clears the back pointers of items that are still registered, so a later OnDisable finds no
// system and does not call into a destroyed one.
AnimationSystem::~AnimationSystem() {
  for (Animator* a : animators_)
    if (a) a->system_ = nullptr;
  for (SkeletonPlayer* p : players_)
    if (p) p->system_ = nullptr;
}

AnimationSystem* AnimationSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<AnimationSystem>() : nullptr;
}

// A set system_ means the animator is already listed, so a second call changes nothing and cannot
// create a second slot.
void AnimationSystem::Register(Animator* animator) {
  if (!animator || animator->system_) return;
  animator->system_ = this;
  animator->systemSlot_ = animators_.size();
  animators_.push_back(animator);
  ++liveAnimators_;
}

void AnimationSystem::Unregister(Animator* animator) {
  if (!animator || animator->system_ != this) return;
  animators_[animator->systemSlot_] = nullptr;
  animator->system_ = nullptr;
  --liveAnimators_;
  animatorsDirty_ = true;  // compacted at the next pass
}

void AnimationSystem::Register(SkeletonPlayer* player) {
  if (!player || player->system_) return;
  player->system_ = this;
  player->systemSlot_ = players_.size();
  players_.push_back(player);
  ++livePlayers_;
}

void AnimationSystem::Unregister(SkeletonPlayer* player) {
  if (!player || player->system_ != this) return;
  players_[player->systemSlot_] = nullptr;
  player->system_ = nullptr;
  --livePlayers_;
  playersDirty_ = true;
}

// Moves the remaining items down in their old order and rewrites their slots: [A, null, B] becomes
// [A, B], with B's slot going from 2 to 1. A stale slot would make Unregister blank another item.
template <typename T>
void AnimationSystem::Compact(std::vector<T*>& list) {
  std::size_t w = 0;
  for (std::size_t r = 0; r < list.size(); ++r)
    if (T* item = list[r]) {
      item->systemSlot_ = w;
      list[w++] = item;
    }
  list.resize(w);
}

void AnimationSystem::Animate(float deltaTime, float unscaledDeltaTime) {
  if (animatorsDirty_) Compact(animators_), animatorsDirty_ = false;
  if (playersDirty_) Compact(players_), playersDirty_ = false;
  // Only those registered before the pass run in it; by index, as handlers may register more.
  const std::size_t animatorCount = animators_.size();
  for (std::size_t i = 0; i < animatorCount; ++i)
    if (Animator* a = animators_[i])
      a->Step(a->updateMode == AnimatorUpdateMode::Unscaled ? unscaledDeltaTime : deltaTime);
  const std::size_t playerCount = players_.size();
  for (std::size_t i = 0; i < playerCount; ++i)
    if (SkeletonPlayer* p = players_[i])
      p->Step(p->updateMode == AnimatorUpdateMode::Unscaled ? unscaledDeltaTime : deltaTime);
}

}  // namespace engine
