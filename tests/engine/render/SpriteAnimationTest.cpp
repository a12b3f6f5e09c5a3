// Animation clips drive a sprite renderer's colour and sprite frames.
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

// Plays a one-second clip through an Animator and checks that the colour channel blends between
// its keys while the stepped sprite channel jumps.
class SpriteAnimation : public testsupport::EngineFixture {};

TEST_F(SpriteAnimation, ClipsSetColourAndFrames) {
  eng().AddSystem<AnimationSystem>();
  auto clip = std::make_shared<AnimationClip>("flash", 1.0f);
  clip->AddChannel(ChannelProperty::Color).Key(0.0f, Color::white()).Key(1.0f, Color::red());
  clip->AddChannel(ChannelProperty::Sprite, {}, {}, Interpolation::Step).Key(0.0f, "circle").Key(0.5f, "star");
  ASSERT_EQ(clip->Validate(), "");
  auto controller = std::make_shared<AnimatorController>("flash");
  controller->AddState("flash", clip);
  ASSERT_EQ(controller->Finalize(), "");

  auto* o = GameObject::Create("enemy");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  o->AddComponent<Animator>()->SetController(controller);
  // At 60 frames a second, 31 frames reach 0.517 s: green has fallen from 1 to about 0.48, and the
  // extra frame puts the time clearly past the star key at 0.5.
  Frames(31);  // half a second and a frame
  EXPECT_NEAR(sprite->color.g, 0.5f, 0.05f);
  EXPECT_EQ(sprite->sprite(), SpriteLibrary::Instance().Find("star"));
}
