// A bot's looks: a profile's wear code in battles, a random look in the player's park.
#include "bots/BotLook.h"
#include "bots/SkaterAI.h"
#include "core/DB.h"
#include "core/ProfileDefaults.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/RandomLink.h"
#include "skater/Skater.h"

namespace {
// The default wear and the default woman's wear stand for the low-detail man and woman.
constexpr const char* kLowDetailMan = "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0";
constexpr const char* kLowDetailWoman = "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0";

// The wear of a drawn look: the starting look with the drawn person and parts over it.
std::unordered_map<std::string, int32_t> WearOf(const BotLook& look) {
  std::unordered_map<std::string, int32_t> wear = DB::GetHashByStrWear(profile_defaults::kStrWear);
  wear["Persons"] = look.person;
  auto set = [&wear](const char* key, int32_t value) {
    if (value != BotLook::kKeep) wear[key] = value;
  };
  set("ColorPerson", look.personColor);
  set("TexHeads", look.head);
  set("ColorHair", look.headColor);
  set("TexTops", look.top);
  set("ColorOuter", look.topColor);
  set("TexPants", look.pants);
  return wear;
}
}  // namespace

void SkaterAI::SetAvatar(const std::string& wear) {
  Skater& s = *GetComponent<Skater>();
  // The low-detail bodies keep their own looks; any other code dresses the rider.
  if (wear != kLowDetailMan && wear != kLowDetailWoman && s.skedi) s.skedi->SetAllTex(DB::GetHashByStrWear(wear));
  s.MenuToSkate();
  if (s.skst) s.skst->ToState(SkaterState::State::IDLE, true);
}

void SkaterAI::SetAvatarRandom() {
  Skater& s = *GetComponent<Skater>();
  const BotLook look = BotLook::Draw(kt::RandomOf(*this));
  if (s.skedi) s.skedi->SetAllTex(WearOf(look));
  s.MenuToSkate();
  if (s.skst) s.skst->ToState(SkaterState::State::IDLE, true);
}
