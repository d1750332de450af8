// The jib unlock string as the store gives it back at start: pairs of type id and count, applied to the
// jib stock, or refused whole.
#include "FuzzSupport.h"
#include "core/DB.h"
#include "platform/scene/Random.h"
#include "platform/shell/Shell.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QuietFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static kt::Shell shell;
  static kt::Random random;
  static DB db(shell.wallet, random);
  db.dbJib.ResetDeployNum();
  db.SetStrJib(AsText(data, size));
  return 0;
}
