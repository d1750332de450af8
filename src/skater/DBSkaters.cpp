// The riders of the park scene as the profile lists them; here, with the riders, so the profile needs none.
#include <algorithm>

#include "core/DB.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"

Skater* DB::GetSkater(const kt::GameObject* object) const {
  for (Skater* s : Skaters)
    if (s && &s->gameObject() == object) return s;
  return nullptr;
}

void DB::RemoveBots() {
  for (Skater* s : Skaters)
    if (s && s->IsAi) s->scene().Destroy(s->gameObject());
  std::erase_if(Skaters, [](const Skater* s) { return s && s->IsAi; });
}

void DB::PauseBots() {
  for (Skater* s : Skaters)
    if (s && s->IsAi && s->skai) s->skai->ToPause(true);
}

void DB::EndPauseBots() {
  for (Skater* s : Skaters)
    if (s && s->IsAi && s->skai) s->skai->EndPause();
}

std::shared_ptr<BotInfo> DB::GetBot(const std::string& uname) const {
  // A bot rides under its profile's name; its driver holds the profile itself.
  return GetBot(uname, [this](const BotInfo& bot) {
    return std::any_of(Skaters.begin(), Skaters.end(), [&](const Skater* s) {
      if (!s || !s->IsAi) return false;
      const std::string& name = s->skai && s->skai->botInfo ? s->skai->botInfo->UserName : s->UserName;
      return name == bot.UserName;
    });
  });
}
