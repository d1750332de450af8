// The changes the scene and the screens make to the profile that take more than one field.
#include "core/DB.h"

void DB::SetWideScreen(bool wide, float margin) {
  IsWide = wide;
  // A narrow screen keeps the margin it had: the screens shift by it only on a wide one.
  if (wide) WideMargin = margin;
}

void DB::EnterPark(int32_t parkId) {
  ShowPark(parkId);
  if (parkId == 2) gameMode = BATTLE;
  else if (parkId == 1) gameMode = OTHERPARK;
  else if (parkId == 0) gameMode = MYPARK;
}

void DB::AwardEx(int32_t ex) {
  CurrentEx += ex;
  SaveEx();
}

void DB::VisitPark(const std::string& owner, const std::string& wear, const std::string& trick, const std::string& json) {
  dbJib.JsonParkOther = json;
  CurrentParkOwnerName = owner;
  CurrentParkOwnerWear = wear;
  CurrentParkOwnerTrick = trick;
}
