#pragma once
#include <string>

// The bot stock text of the nine riders who come to battles: distinct names, looks and trick sets, with
// classes spread over the ladder from "S" down to "N".
std::string BuiltInBotStock();
