#pragma once
#include <cstdint>

#include "platform/scene/Link.h"

namespace kt {
class GameObject;
class Text;
}  // namespace kt
struct JibStockInfo;

// One thumbnail of the editor's add board: the jib type it adds, with its price, stock and size. An unlimited
// type shows its size ("12 m", grey), a limited one its units left ("3 / 5"); a type with none left shows the
// coin icon and its price instead.
class UIParkJibAddThm : public kt::Behaviour<UIParkJibAddThm> {
 public:
  int32_t id = -1;  // -1: an empty thumbnail
  int32_t numCost = 0;
  int32_t numMax = 0;
  int32_t numLast = 0;
  float numSize = 0.0f;
  kt::Link<kt::GameObject> goCoin{this, "goCoin"};
  kt::Link<kt::Text> txCoinNum{this, "txCoinNum"};
  kt::Text* txHaveNum = nullptr;

  void SetNum(const JibStockInfo& jsi);
  void showNum();
};
