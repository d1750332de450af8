/*
 * Reads the command line's option pairs into a server node description, then runs the server with
 * it. Bad usage is reported on stderr and returns 2 before anything starts; otherwise the exit
 * status is the one RunServer gives.
 */
#include "app/ServerCommand.h"

#include <charconv>
#include <cstdio>

#include "park/OnlinePlan.h"
#include "platform/net/Server.h"
#include "platform/store/DataFolder.h"

namespace {

bool ParsePort(const std::string& text, int& port) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be a number: "80x" stops before the end and fails, as do an empty text and
  // 70000. A number out of range may already be stored in port, so callers must heed the result.
  return ec == std::errc() && ptr == text.data() + text.size() && port >= 1 && port <= 65535;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Empty pieces are dropped, so "a,,b," gives "a" and "b". After a trailing comma start equals
  // the size, where substr still gives an empty piece.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

}  // namespace

int RunServerCommand(const std::vector<std::string>& arguments) {
  kt::net::ServerNode node;
  std::string dir;
  // Each option takes a value: two arguments a step.
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& a = arguments[i];
    // An empty value counts as a missing one.
    const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].empty();
    const std::string v = hasValue ? arguments[i + 1] : "";
    bool ok = hasValue;
    if (a == "--port") ok = ok && ParsePort(v, node.port);
    else if (a == "--cluster-port") ok = ok && ParsePort(v, node.clusterPort);
    else if (a == "--host") node.host = v;
    else if (a == "--cluster") node.cluster = v;
    else if (a == "--routes") node.routes = Split(v);
    else if (a == "--dir") dir = v;
    else ok = false;
    if (!ok) {
      std::fprintf(stderr, "kickturn server: %s\n\nUsage: kickturn server [--port N] [--host ADDRESS] [--dir DIR]\n"
                           "       [--cluster NAME --cluster-port N --routes nats-route://HOST:PORT,...]\n",
                   hasValue ? ("bad " + a + " \"" + v + "\"").c_str() : (a + " needs a value").c_str());
      return 2;
    }
  }
  if (!node.routes.empty() && node.cluster.empty()) {
    std::fputs("kickturn server: --routes needs --cluster NAME\n", stderr);
    return 2;
  }
  // Worked out after all options are read, so --port counts wherever it stands. Nodes on different
  // ports get separate default folders.
  node.folder = dir.empty() ? kt::DataFolder::Path() / ("server-" + std::to_string(node.port)) : std::filesystem::path(dir);
  return kt::net::RunServer(node, online_plan::Plan());
}
