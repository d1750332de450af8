// The profile's side of the jib stock: the unlock string of bought units, kept in the store so that bought
// units survive a restart.
#include <optional>
#include <vector>

#include "core/DB.h"
#include "core/TextLists.h"
#include "platform/scene/Log.h"
#include "platform/shell/BrawnManager.h"

namespace {
// Pairs of jib type id and count, flat; nullopt unless the text is an even number of integers.
std::optional<std::vector<int>> ParseJibUnlocks(const std::string& text) {
  std::optional<std::vector<int>> values = ParseIntList(text, ',');
  if (values && values->size() % 2 != 0) values.reset();
  return values;
}
}  // namespace

void DB::SetStrJib(const std::string& ju) {
  kt::LogDebug(ju);
  const std::optional<std::vector<int>> pairs = ParseJibUnlocks(ju);
  if (!pairs) {
    kt::Log("Jib unlock string \"" + ju + "\" is not pairs of type id and count; keeping \"" + StrUnlockJib + "\"");
    return;
  }
  if (ju != StrUnlockJib) {
    StrUnlockJib = ju;
    SaveStrUnlockJib();
  }
  for (size_t i = 0; i < pairs->size(); i += 2)
    if ((*pairs)[i + 1] > 0) dbJib.SetUnlock((*pairs)[i], (*pairs)[i + 1]);
}

void DB::UnlockJibSave(int32_t id, int32_t cost, const Action& actSuccess, const Action& actFailed) {
  if (wallet_.Coins() < cost) {
    kt::Log("Cannot pay " + std::to_string(cost) + " coins for jib type " + std::to_string(id));
    if (actFailed) actFailed();
    return;
  }
  if (std::optional<std::vector<int>> pairs = ParseJibUnlocks(StrUnlockJib)) {
    for (size_t i = 0; i < pairs->size(); i += 2) {
      if ((*pairs)[i] == id) {
        ++(*pairs)[i + 1];
        break;
      }
    }
    StrUnlockJib = JoinInts(*pairs, ',');
    SaveStrUnlockJib();
  }
  kt::LogDebug(StrUnlockJib);
  FluctCoin(-cost);
  if (actSuccess) actSuccess();
}
