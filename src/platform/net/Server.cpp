/*
 * Runs one nats-server node as a child process and creates the plan's buckets and streams on it.
 * RunServer writes the text from ServerConfig, obtains the admin password, starts the child with
 * that password in its environment, then alternates between checking that the child lives and
 * ProvisionOnce until everything exists, and at last waits for the child to end. Provision makes
 * the same attempts with a deadline, against servers that run already. In the page build only
 * ServerConfig does its work; the other entry points report failure.
 */
#include "platform/net/Server.h"

#include <fstream>

#include "platform/net/OwnerFile.h"
#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

#ifndef __EMSCRIPTEN__
#include <nats/nats.h>
#include <sodium.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>
#include <thread>

extern char** environ;
#endif

namespace kt::net {

namespace {
constexpr int kClusterPortOffset = 2000;
// The server reads the admin password from its environment under this name.
constexpr const char* kAdminPasswordVariable = "KICKTURN_ADMIN_PASSWORD";

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string QuotedList(const std::vector<std::string>& items) {
  std::string list = "[";
  for (size_t i = 0; i < items.size(); ++i) list += (i ? ", " : "") + Quoted(items[i]);
  return list + "]";
}

// What a player's connection may publish: the game's own requests on the plan's buckets and streams.
std::vector<std::string> PlayerPublishes(const StorePlan& plan) {
  // The account's and the streams' names (a reader finds its stream by subject), and flow control.
  std::vector<std::string> allowed{"$JS.API.INFO", "$JS.API.STREAM.NAMES", "$JS.FC.>"};
  // NATS keeps a bucket as a stream: bucket "runs" is stream "KV_runs" with keys under
  // "$KV.runs.", so a player needs rights on both names.
  for (const BucketPlan& b : plan.buckets) {
    const std::string stream = "KV_" + b.name;
    allowed.push_back("$KV." + b.name + ".>");  // put, and delete (a marker) of a key
    // A trailing ".>" matches one or more further tokens but not the bare subject, so the requests
    // that end at the stream's name are listed here and the longer forms in the next loop. Two of
    // them need both.
    for (const char* api : {"STREAM.INFO.", "STREAM.MSG.GET.", "DIRECT.GET.", "CONSUMER.CREATE."})
      allowed.push_back(std::string("$JS.API.") + api + stream);
    // Gets by key, and the readers of history and watches, made and ended.
    for (const char* api : {"DIRECT.GET.", "CONSUMER.CREATE.", "CONSUMER.DELETE."})
      allowed.push_back(std::string("$JS.API.") + api + stream + ".>");
  }
  for (const StreamPlan& p : plan.streams) {
    allowed.insert(allowed.end(), p.subjects.begin(), p.subjects.end());
    // Publishing to the subjects is granted for every stream; the requests for reading are added
    // only where players take from it.
    if (!p.playersTake) continue;
    allowed.push_back("$JS.API.STREAM.INFO." + p.name);
    for (const char* api : {"CONSUMER.CREATE.", "CONSUMER.DURABLE.CREATE.", "CONSUMER.INFO.", "CONSUMER.MSG.NEXT."})
      allowed.push_back(std::string("$JS.API.") + api + p.name + ".>");
    // An acknowledgement is itself a publish. Without this right a message a player has finished
    // with would be delivered again.
    allowed.push_back("$JS.ACK." + p.name + ".>");
  }
  return allowed;
}

// Named though the allowed list never reaches them, so that widening it cannot let a player administer.
const std::vector<std::string> kAdministration{
    "$JS.API.STREAM.CREATE.>", "$JS.API.STREAM.UPDATE.>",     "$JS.API.STREAM.DELETE.>",
    "$JS.API.STREAM.PURGE.>",  "$JS.API.STREAM.MSG.DELETE.>", "$JS.API.CONSUMER.DURABLE.DELETE.>"};

}  // namespace

std::string ServerConfig(const ServerNode& node, const StorePlan& plan) {
  std::string c;
  c += "# Written by kickturn server; written again at every start.\n";
  c += "server_name: " + Quoted("kickturn-" + node.host + "-" + std::to_string(node.port)) + "\n";
  c += "listen: " + Quoted(node.host + ":" + std::to_string(node.port)) + "\n";
  c += "max_payload: " + std::to_string(plan.maxPayloadBytes) + "\n";
  c += "max_connections: 10000\n";
  c += "max_subscriptions: 100\n";     // per connection: a game needs a handful
  c += "max_pending: 8MB\n";           // a client that reads no faster than this is cut off
  c += "write_deadline: \"5s\"\n";
  // The stored data lies beside the configuration, so a node started again on the same folder
  // finds its buckets and streams.
  c += "jetstream {\n  store_dir: " + Quoted((node.folder / "jetstream").string()) +
       "\n  max_memory_store: 64MB\n  max_file_store: 4GB\n}\n";
  // Without a cluster name the whole block is left out, and the server neither listens for other
  // nodes nor uses the routes.
  if (!node.cluster.empty()) {
    // An explicit port wins; otherwise client port 4222 gives cluster port 6222.
    const int clusterPort = node.clusterPort ? node.clusterPort : node.port + kClusterPortOffset;
    c += "cluster {\n  name: " + Quoted(node.cluster) + "\n  listen: " +
         Quoted(node.host + ":" + std::to_string(clusterPort)) + "\n  routes: " + QuotedList(node.routes) + "\n}\n";
  }
  c += "authorization {\n  users: [\n";
  // The variable stands without quotes because nats-server looks up only a bare $NAME; in quotes
  // it would be the literal password.
  c += "    {user: " + Quoted(kAdminUser) + ", password: $" + kAdminPasswordVariable + "}\n";
  // A denied subject wins over an allowed one. Subscribing is limited to the inboxes, where the
  // replies to a client's requests arrive.
  c += "    {user: " + Quoted(kPlayerUser) + ", permissions: {\n      publish: {allow: " +
       QuotedList(PlayerPublishes(plan)) + ",\n        deny: " + QuotedList(kAdministration) +
       "}\n      subscribe: {allow: [\"_INBOX.>\"]}\n    }}\n  ]\n}\n";
  c += "no_auth_user: " + Quoted(kPlayerUser) + "\n";  // a game connects without credentials
  return c;
}

#ifndef __EMSCRIPTEN__

namespace {

// The detail is the client library's last error on this thread, so call this right after the call
// that failed, before another one replaces it.
std::string Fault(natsStatus s) {
  natsStatus last = NATS_OK;
  const char* detail = nats_GetLastError(&last);
  return std::string(natsStatus_GetText(s)) + (detail && *detail ? std::string(": ") + detail : "");
}

// True when the bucket exists afterwards. One that is already there is not compared with the plan,
// so changed limits do not reach it.
bool MakeBucket(jsCtx* js, const BucketPlan& b, int replicas, std::string& error) {
  kvConfig config;
  kvConfig_Init(&config);
  config.Bucket = b.name.c_str();
  config.MaxValueSize = b.maxValueBytes;
  config.MaxBytes = b.maxBytes;
  config.History = static_cast<uint8_t>(b.history);
  // Milliseconds to the nanoseconds NATS expects: 60000 becomes 60000000000, and 0 stays 0, which
  // means no expiry.
  config.TTL = b.maxAgeMs * 1000000;
  config.StorageType = js_FileStorage;
  config.Replicas = replicas;
  kvStore* kv = nullptr;
  // Any failure here, not just a missing bucket, leads on to creating it, and the error reported
  // is then that of the creation.
  if (js_KeyValue(&kv, js, b.name.c_str()) == NATS_OK) {
    // This frees the local handle; the bucket on the server stays.
    kvStore_Destroy(kv);
    return true;
  }
  if (natsStatus s = js_CreateKeyValue(&kv, js, &config); s != NATS_OK) {
    kv = nullptr;
    error = "bucket " + b.name + ": " + Fault(s);
    return false;
  }
  kvStore_Destroy(kv);
  return true;
}

bool MakeStream(jsCtx* js, const StreamPlan& p, int replicas, std::string& error) {
  jsStreamInfo* info = nullptr;
  jsErrCode code = static_cast<jsErrCode>(0);
  if (js_GetStreamInfo(&info, js, p.name.c_str(), nullptr, &code) == NATS_OK) {
    jsStreamInfo_Destroy(info);
    return true;
  }
  // These pointers borrow the plan's strings, and the configuration borrows this array, so both
  // must stay unchanged until js_AddStream returns.
  std::vector<const char*> subjects;
  for (const std::string& s : p.subjects) subjects.push_back(s.c_str());
  jsStreamConfig config;
  jsStreamConfig_Init(&config);
  config.Name = p.name.c_str();
  config.Subjects = subjects.data();
  config.SubjectsLen = static_cast<int>(subjects.size());
  config.MaxMsgSize = p.maxMessageBytes;
  config.MaxBytes = p.maxBytes;
  config.MaxMsgsPerSubject = p.maxPerSubject;
  config.MaxAge = p.maxAgeMs * 1000000;
  config.Duplicates = p.duplicateWindowMs * 1000000;
  config.Storage = js_FileStorage;
  config.Replicas = replicas;
  // With these two set the server refuses to delete single messages or purge the stream, even for
  // the admin; messages go only as the limits above push them out.
  config.DenyDelete = true;
  config.DenyPurge = true;
  if (natsStatus s = js_AddStream(&info, js, &config, nullptr, &code); s != NATS_OK) {
    error = "stream " + p.name + ": " + Fault(s);
    return false;
  }
  jsStreamInfo_Destroy(info);
  return true;
}

bool ProvisionOnce(const std::vector<std::string>& servers, const StorePlan& plan, int replicas,
                   const std::string& adminPassword, std::string& error) {
  std::vector<const char*> urls;
  for (const std::string& s : servers) urls.push_back(s.c_str());
  natsOptions* options = nullptr;
  natsConnection* nc = nullptr;
  jsCtx* js = nullptr;
  // Each step runs only while the status is still good, so the first failure is the one reported
  // and the later handles stay null, which the destroy calls below accept.
  natsStatus s = natsOptions_Create(&options);
  if (s == NATS_OK) s = natsOptions_SetServers(options, urls.data(), static_cast<int>(urls.size()));
  if (s == NATS_OK) s = natsOptions_SetTimeout(options, 2000);
  if (s == NATS_OK) s = natsOptions_SetUserInfo(options, kAdminUser, adminPassword.c_str());
  if (s == NATS_OK) s = natsConnection_Connect(&nc, options);
  jsOptions jsOpts;
  jsOptions_Init(&jsOpts);
  // Up to five seconds for a JetStream request, longer than the two for connecting.
  jsOpts.Wait = 5000;
  if (s == NATS_OK) s = natsConnection_JetStream(&js, nc, &jsOpts);
  bool ok = s == NATS_OK;
  if (!ok) error = Fault(s);
  // The first failure stops all further making and keeps its text in `error`. What was made before
  // it stays, and the next attempt passes over it.
  for (const BucketPlan& b : plan.buckets) ok = ok && MakeBucket(js, b, replicas, error);
  for (const StreamPlan& p : plan.streams) ok = ok && MakeStream(js, p, replicas, error);
  jsCtx_Destroy(js);
  natsConnection_Destroy(nc);
  natsOptions_Destroy(options);
  return ok;
}

// The child's process id, shared with the signal handler; 0 until the child has started.
pid_t gServer = 0;

// Passes the stop on to the child and does nothing else, as little is allowed in a signal handler.
// The test matters: kill with 0 would signal this process's whole group.
void StopServer(int) {
  if (gServer > 0) ::kill(gServer, SIGTERM);
}

}  // namespace

std::optional<std::string> AdminPassword(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kAdminPasswordFile;
  std::error_code fault;
  // When the existence check itself fails, this also goes on to making the file, but
  // WriteNewOwnerFile refuses one already there, so a password in use is not overwritten.
  if (!std::filesystem::exists(file, fault)) {
    if (sodium_init() < 0) return std::nullopt;
    // 24 random bytes give 48 hex digits; with the leading "k" the word has 49 characters and
    // begins with a letter, as the check below demands.
    unsigned char bytes[24];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    if (!WriteNewOwnerFile(file, std::string("k") + hex + "\n")) return std::nullopt;
  }
  if (KeepToOwner(file)) kt::Log("kickturn server: " + file.string() + " was readable by others; now only by its owner");
  // A password just made is read back too, so both cases pass the same check. A file that cannot
  // be opened leaves the word empty, which fails on its length.
  std::ifstream in(file);
  std::string password;
  std::getline(in, password);
  // The server reads it as a bare word of its configuration: a letter, then letters and digits (never a
  // number or a yes or no); and long enough not to be guessed.
  if (password.size() < 16 || !std::isalpha(static_cast<unsigned char>(password[0])) ||
      !std::all_of(password.begin(), password.end(), [](unsigned char c) { return std::isalnum(c); }))
    return std::nullopt;
  return password;
}

bool Provision(const std::vector<std::string>& servers, const StorePlan& plan, int replicas, int64_t waitMs,
               const std::string& adminPassword, std::string& error) {
  // A cluster elects its leader a moment after its nodes meet: until then requests fail.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (ProvisionOnce(servers, plan, replicas, adminPassword, error)) return true;
    // Tested only after a failed attempt, so there is at least one even when `waitMs` is 0, and
    // the last may run past the deadline. `error` counts only when the result is false.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
}

int RunServer(const ServerNode& node, const StorePlan& plan) {
  std::error_code fault;
  // A failure here is not examined: writing the configuration into the missing folder then fails
  // and is logged.
  std::filesystem::create_directories(node.folder, fault);
  const std::filesystem::path config = node.folder / "nats-server.conf";
  if (!kt::WriteFileAtomically(config, ServerConfig(node, plan))) {
    kt::Log("kickturn server: cannot write " + config.string());
    return 1;
  }
  const auto password = AdminPassword(node.folder);
  if (!password) {
    kt::Log("kickturn server: cannot read or make the admin password in " + (node.folder / kAdminPasswordFile).string());
    return 1;
  }
  const std::string configText = config.string();
  char* argv[] = {const_cast<char*>("nats-server"), const_cast<char*>("-c"), const_cast<char*>(configText.c_str()),
                  nullptr};
  // The server's environment is this one with the admin password, which the configuration names.
  const std::string variable = std::string(kAdminPasswordVariable) + "=";
  std::string passwordEntry = variable + *password;
  std::vector<char*> environment;
  // An inherited password entry is dropped, so the child sees just the one added below. The
  // compared text includes the "=", so a longer variable name with the same beginning is kept.
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, variable.size()) != variable) environment.push_back(*e);
  // The list holds pointers only; passwordEntry must stay alive and unchanged until the child is
  // spawned.
  environment.push_back(passwordEntry.data());
  environment.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "nats-server", nullptr, nullptr, argv, environment.data()) != 0) {
    kt::Log("kickturn server: cannot start nats-server (install the nats-server package)");
    return 1;
  }
  // Set before the handlers are installed, so a signal they catch finds the child to stop.
  gServer = pid;
  ::signal(SIGINT, StopServer);
  ::signal(SIGTERM, StopServer);
  kt::Log("kickturn server: configuration and data in " + node.folder.string());
  const std::string self = std::string("nats://") + (node.host == "0.0.0.0" ? "127.0.0.1" : node.host) + ":" +
                           std::to_string(node.port);
  // Kept on up to three nodes: a cluster of three goes on when one of them stops.
  const int replicas = std::min<int>(3, 1 + static_cast<int>(node.routes.size()));
  // The cluster is ready once enough of its nodes have met, which may take until the last one starts.
  std::string error;
  int status = 0;
  bool ready = false;
  // There is no deadline: the loop ends when all is made or the child exits. Failed attempts pause
  // half a second, except each twentieth, which logs the reason instead.
  for (int tries = 0; !ready; ++tries) {
    // Returns 0 while the child runs. If it has ended, say because its port was taken, its exit
    // code is returned at once; death by a signal counts as 1.
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    // No routes ask for 1 copy, two routes for 3, and five still for 3. Until enough nodes have
    // joined, the creation fails and is tried again.
    ready = ProvisionOnce({self}, plan, replicas, *password, error);
    if (ready) kt::Log("kickturn server: ready at " + self + " (" + std::to_string(replicas) + " copies of everything)");
    else if (tries % 20 == 19) kt::Log("kickturn server: waiting for the cluster: " + error);
    else std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  // A stop signal may interrupt the wait; waiting again lets the server finish its shutdown before
  // this process returns its status.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

#else

// The page can start no process, so these answer as a failed start does.
std::optional<std::string> AdminPassword(const std::filesystem::path&) { return std::nullopt; }
bool Provision(const std::vector<std::string>&, const StorePlan&, int, int64_t, const std::string&, std::string& error) {
  error = "the page runs no server";
  return false;
}
int RunServer(const ServerNode&, const StorePlan&) { return 1; }

#endif

}  // namespace kt::net
