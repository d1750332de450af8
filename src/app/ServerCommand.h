#pragma once
#include <string>
#include <vector>

// "kickturn server …": runs a server for the game (one node of a cluster, or alone) until it is stopped;
// returns the process exit status. `arguments` follow the word "server".
int RunServerCommand(const std::vector<std::string>& arguments);
