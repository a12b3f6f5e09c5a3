/*
 * The template's parameter types pick the getter and the setter overload of VolumeMusic.
 */
#pragma once
// The music volume's slider.
#include "GameMenu/Boards/BoardSettings/VolumeSliderValue.h"
#include "Scripts/Others/AudioManager.h"

class MusicSliderValue : public VolumeSliderValue<&AudioManager::VolumeMusic, &AudioManager::VolumeMusic> {};
