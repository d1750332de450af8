// The bot stock text: nine slots of five fields; what it fills writes back to a text that fills the same.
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
  db.SetBotStockByStr(AsText(data, size));
  const std::string text = db.GetStrBotStock();
  db.SetBotStockByStr(text);
  Require(db.GetStrBotStock() == text);
  db.GetBot("", nullptr);  // the stock alone: no riders in use here
  return 0;
}
