// Pictures written into textures at run time (downloaded banners).
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Textures, WriteRgbaMakesATextureOnceAndReusesItForTheNextPicture) {
  const std::vector<std::uint8_t> red2x1 = {255, 0, 0, 255, 0, 0, 255, 128};
  const std::size_t before = Textures::Count();
  const TextureId id = Textures::WriteRgba(kNoTexture, "picture", 2, 1, red2x1.data());
  ASSERT_NE(id, kNoTexture);
  EXPECT_EQ(Textures::Count(), before + 1);
  const TextureData* t = Textures::Get(id);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 2);
  EXPECT_EQ(t->height, 1);
  EXPECT_EQ(t->pixels, (std::vector<std::uint32_t>{Textures::Pack(255, 0, 0, 255), Textures::Pack(0, 0, 255, 128)}));
  const std::uint32_t version = t->version;

  // The next picture, of another size, goes into the same texture.
  const std::vector<std::uint8_t> green1x2 = {0, 255, 0, 255, 0, 255, 0, 0};
  EXPECT_EQ(Textures::WriteRgba(id, "picture", 1, 2, green1x2.data()), id);
  EXPECT_EQ(Textures::Count(), before + 1);
  EXPECT_EQ(t->width, 1);
  EXPECT_EQ(t->height, 2);
  EXPECT_EQ(t->pixels[1], Textures::Pack(0, 255, 0, 0));
  EXPECT_GT(t->version, version) << "devices upload it again";
}

}  // namespace
}  // namespace engine
