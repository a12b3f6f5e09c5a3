/*
 * Passes a row's country to its flag and label, and keeps it so that a tap can save it as the
 * player's.
 */
#include "Scripts/National/NationalItem.h"

#include "Scripts/Datas/GameDatas.h"

void NationalItem::OnCreate() {
  if (!flag) flag = GetComponentInChildren<NationalFlag>(true);
}

void NationalItem::Setup(CountryCode national) {
  countryCode = national;
  if (flag) flag->Setup(national);
  if (codeText) codeText->text(national == CountryCode::none ? std::string() : ToString(national));
}

void NationalItem::Select() { GameDatas::national(countryCode); }
