#pragma once
#include <string>

// The identity of one battle bot: who it is, how it looks, which tricks it knows and its class letter.
struct BotInfo {
  BotInfo(std::string userName, std::string userDisplayName, std::string strWear, std::string strTrick,
          std::string className)
      : UserName(std::move(userName)),
        UserDisplayName(std::move(userDisplayName)),
        StrWear(std::move(strWear)),
        StrTrick(std::move(strTrick)),
        Class(className.empty() ? "N" : std::move(className)) {}

  std::string UserName;  // unique within the bot stock
  std::string UserDisplayName;
  std::string StrWear;   // wear code
  std::string StrTrick;  // trick string
  std::string Class;     // rank class letter
};
