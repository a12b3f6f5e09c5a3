#pragma once
// A sound asset: a clip and whether it loops. Its name is the key callers play it by.
#include <string>

#include <engine/audio/AudioClip.h>

struct AudioPackClip {
  std::string name;
  engine::AudioClipPtr audioClip;
  bool loop = false;
};
