/*
 * The template's parameter types pick the getter and the setter overload of VolumeSound.
 */
#pragma once
// The sound volume's slider.
#include "GameMenu/Boards/BoardSettings/VolumeSliderValue.h"
#include "Scripts/Others/AudioManager.h"

class SoundSliderValue : public VolumeSliderValue<&AudioManager::VolumeSound, &AudioManager::VolumeSound> {};
