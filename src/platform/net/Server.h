#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kt::net {

// What a server keeps: key-value buckets and streams, each with its limits. The server enforces them; a
// client that asks for more is refused.
struct BucketPlan {
  std::string name;
  int32_t maxValueBytes = 0;
  int64_t maxBytes = 0;
  int history = 1;      // revisions kept per key
  int64_t maxAgeMs = 0; // 0: kept until replaced
};
struct StreamPlan {
  std::string name;
  std::vector<std::string> subjects;
  int32_t maxMessageBytes = 0;
  int64_t maxBytes = 0;
  int64_t maxPerSubject = 0;  // messages kept per subject, the oldest going first
  int64_t maxAgeMs = 0;
  int64_t duplicateWindowMs = 0;
  bool playersTake = false;  // players read it, each through a durable reader (otherwise they only publish)
};
struct StorePlan {
  std::vector<BucketPlan> buckets;
  std::vector<StreamPlan> streams;
  int32_t maxPayloadBytes = 0;  // no message larger than this reaches the server at all
};

// The players connect without credentials and are the unprivileged user "player": they may publish to the
// buckets and streams of the plan, read the buckets, and take from the streams they take from, and nothing
// else (no stream or bucket is made, changed, purged or removed by them). The buckets and streams are made
// by the user "admin", whose password is kept in the node's folder (kAdminPasswordFile, the owner's alone:
// made at the first start, or written there before it) and reaches the server through its environment, so
// the configuration holds none.
inline constexpr const char* kAdminUser = "admin";
inline constexpr const char* kPlayerUser = "player";
inline constexpr const char* kAdminPasswordFile = "admin.secret";

// The admin password of the node whose folder is `folder` (a letter, then letters and digits, 16 or more),
// made (random) when the folder has none; none when it can be neither read nor made, or is not such a word.
std::optional<std::string> AdminPassword(const std::filesystem::path& folder);

// One node of a server (or of a cluster of them), started with `kickturn server`.
struct ServerNode {
  std::string host = "0.0.0.0";
  int port = 4222;
  std::string cluster;              // empty: a server alone
  int clusterPort = 0;              // where the other nodes reach this one (0: port + 2000)
  std::vector<std::string> routes;  // the other nodes, "nats-route://host:port"
  std::filesystem::path folder;     // the node's configuration and its stored data
};

// The server's configuration file for `node` with the limits of `plan`.
std::string ServerConfig(const ServerNode& node, const StorePlan& plan);

// Makes the buckets and streams of `plan` on the cluster at `servers`, kept on `replicas` nodes each, as
// the admin user with `adminPassword`; leaves those already there as they are. Waits (at most `waitMs`) for the cluster to be ready; the fault
// in `error` otherwise. For the server command and tests, never for the game's frames.
bool Provision(const std::vector<std::string>& servers, const StorePlan& plan, int replicas, int64_t waitMs,
               const std::string& adminPassword, std::string& error);

// Runs the node: writes its configuration into its folder, starts `nats-server` on it, sets up the
// buckets and streams once the cluster is ready, and returns the server's exit status when it stops
// (Ctrl-C or a signal stop it). 1 when it cannot start.
int RunServer(const ServerNode& node, const StorePlan& plan);

}  // namespace kt::net
