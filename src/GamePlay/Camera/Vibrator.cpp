/*
 * Passes its time to CameraVibrate's static call on each enable.
 */
#include "GamePlay/Camera/Vibrator.h"

#include "GamePlay/Camera/CameraVibrate.h"

void Vibrator::OnEnable() { CameraVibrate::Vibrate(time); }
