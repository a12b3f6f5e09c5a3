/*
 * Applies the start-up settings, writing the first-open time only when none is stored.
 */
#include "GameStart/Manager/StaticInitial.h"

#include <engine/core/Time.h>

#include "Scripts/Datas/GameDatas.h"
#include "Scripts/Others/DateTime.h"
#include "Scripts/Others/ServiceManager.h"

void StaticInitial::Init() {
  engine::Time::targetFrameRate(60);
  // MinValue stands for "not stored yet"; later starts find a real time and leave it alone.
  if (GameDatas::timeFirstOpen() == DateTime::MinValue()) GameDatas::timeFirstOpen(DateTime::Now());
  // The answer is not awaited and not used.
  engine::IDevice& device = ServiceManager::Device();
  if (!device.HasNotificationPermission()) device.RequestNotificationPermission();
}
