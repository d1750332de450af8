/*
 * Chooses what the program runs: a first argument of exactly "server" bypasses CommandLine and
 * passes on the arguments after it; otherwise bad options exit with 2, help with 0, and the rest
 * start the game.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/ServerCommand.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "server") return RunServerCommand(std::vector<std::string>(argv + 2, argv + argc));
  std::string error;
  const auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "kickturn: %s\n\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (options->help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  return Game(*options).Run();
}
