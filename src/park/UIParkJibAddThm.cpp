/*
 * Copies one stock record into the thumbnail's fields and draws from them the size, the units left
 * or the price.
 */
#include "park/UIParkJibAddThm.h"

#include <cstdio>

#include "core/DBJib.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace {
const glm::vec4 kGrey{0.72f, 0.74f, 0.78f, 1.0f};
const glm::vec4 kWhite{1.0f};

// "12 m", "1.5 m": the size as the catalogue gives it, without trailing zeros.
std::string SizeText(float size) {
  char text[32];
  // %g rounds to six significant digits, so a float such as 1.2f, really 1.2000000477, still
  // prints as "1.2 m".
  std::snprintf(text, sizeof text, "%g m", size);
  return text;
}
}  // namespace

void UIParkJibAddThm::SetNum(const JibStockInfo& jsi) {
  id = jsi.IdModel;
  numCost = jsi.Cost;
  numMax = jsi.Stock;
  numLast = jsi.Remain;
  numSize = jsi.Size;
  showNum();
}

void UIParkJibAddThm::showNum() {
  // The price depends on numLast alone: an unlimited type shows its size only while its numLast is
  // not 0.
  const bool priced = numLast == 0;
  if (txHaveNum) {
    txHaveNum->gameObject().SetActive(!priced);
    if (numMax == DBJib::kUnlimitedStock) {
      txHaveNum->text = SizeText(numSize);
      txHaveNum->color = kGrey;
    } else {
      txHaveNum->text = std::to_string(numLast) + " / " + std::to_string(numMax);
      txHaveNum->color = kWhite;
    }
  }
  goCoin->SetActive(priced);
  txCoinNum->text = std::to_string(numCost);
}
