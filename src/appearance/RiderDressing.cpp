#include "appearance/RiderDressing.h"

#include <array>

#include "appearance/Avater.h"
#include "appearance/SkaterEdit.h"
#include "core/DB.h"
#include "core/TextLists.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"

SkaterEdit& AddAppearance(kt::GameObject& rider) {
  auto& edit = rider.AddComponent<SkaterEdit>();
  edit.numCurrentPersonTP = "t1p1";
  rider.AddChild("attachAvaterMan").AddComponent<Avater>().numThisPerson = 0;
  rider.AddChild("attachAvaterWomen").AddComponent<Avater>().numThisPerson = 1;
  if (auto shoes = kt::Resources::Load<kt::GameObject>("Prefab/chara/shoes_thin"); shoes && rider.scene())
    rider.scene()->Instantiate(*shoes, &rider).SetName("ShoesThin");
  return edit;
}

void DressRider(SkaterEdit& edit, const std::string& wear) { edit.SetAllTex(DB::GetHashByStrWear(wear)); }

std::string RandomWear(kt::Random& random) {
  // One rider in ten is a robot, a skeleton or a bear.
  const int body = random.Range(0, 10) == 0 ? random.Range(2, 5) : random.Range(0, 2);
  const int head = random.Range(0, 10);
  const int top = random.Range(0, 10);
  const std::array<int32_t, DB::kWearLength> code = {
      body,
      head,
      top,
      random.Range(0, 7),                // the shirt under an outer layer
      random.Range(0, 4),                // pants
      random.Range(0, 10),               // shoes
      random.Range(0, 10),               // deck
      random.Range(0, body <= 1 ? 10 : 5),  // skin
      random.Range(0, 10),               // headwear colour
      random.Range(0, 10),               // hair colour
      random.Range(0, 10),               // outer layer colour
      random.Range(0, 10),               // shirt colour
      random.Range(0, 10),               // pants colour
      random.Range(0, 3),                // outer layer variant
      random.Range(0, 3),                // shirt variant
      random.Range(0, 5),                // cap variant
      random.Range(0, 3)};               // knit cap variant
  return JoinInts(code, ',');
}
