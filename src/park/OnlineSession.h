#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "park/SharedPark.h"
#include "park/VisitFile.h"
#include "platform/net/Signing.h"
#include "platform/net/Transport.h"
#include "platform/scene/SceneSystem.h"

class DB;

namespace kt {
class Scene;
}

// Parks and visits through a server, beside the share files: the player's share goes to the server under
// the player's online id, the newest parks of others come back for the other-parks browser, a ride in an
// online park is sent to its owner, and the visits others sent are taken, checked and paid once.
//
// It outlives the scenes (a battle or a change of park reloads the scene): the game makes it at start when
// a server is set, and every scene reaches it through OnlineLink. Nothing here waits on the network: the
// transport's results arrive in Poll, once a frame.
//
// Everything received is checked as the share files are (SharedPark::FromText, VisitFile::FromText), after
// the signature and the owner: a park under one online id must be signed by that id's key and name it as
// its owner; a visit must be signed by its visitor and addressed to this player. What fails is dropped with
// a log line.
class OnlineSession {
 public:
  static constexpr const char* kServersKey = "OnlineServers";  // the stored setting: "nats://host:port,…"
  static constexpr const char* kIdKey = "OnlineID";
  static constexpr const char* kParkPendingKey = "OnlineParkPending";
  static constexpr const char* kVisitsSentKey = "OnlineVisitsSent";
  static constexpr const char* kVisitLimitsKey = "OnlineVisitLimits";
  static constexpr const char* kHiddenKey = "HiddenParks";
  static constexpr double kVisitTakeSeconds = 2.0;  // how often the player's new visits are asked for
  static constexpr int64_t kPaidVisitGapMs = 3600 * 1000;  // one paid visit per visitor and hour

  // The servers of the stored setting.
  static std::vector<std::string> StoredServers();
  // Stores `servers` ("nats://host:port", several comma-separated; "none" forgets them).
  static void StoreServers(const std::string& servers);

  // `profile` is the game's, which outlives the session.
  OnlineSession(DB& profile, std::unique_ptr<kt::net::Transport> transport, std::vector<std::string> servers,
                std::filesystem::path dataFolder);

  // Once a frame, on the game's thread: results, reconnects, and the periodic look for new visits.
  void Poll(double frameSeconds);
  bool Online() const { return transport_->Online(); }
  // The player's online id; empty while the key could not be had.
  std::string OnlineId() const { return keys_ ? keys_->OnlineId() : std::string(); }

  // Asks for the newest parks (and the picked ones); Parks() holds them once ParksVersion() has changed.
  void RefreshParks();
  int ParksVersion() const { return parksVersion_; }
  const std::vector<SharedPark>& Parks() const { return parks_; }

  // Publishes the player's share (as written to the share file), now or once the server is back.
  void ShareMyPark(const SharedPark& park);
  // Takes the player's park off the server; `done` learns whether it went.
  void TakeDown(std::function<void(bool)> done);
  // Hides an owner's park from the browser for good, and reports it to the server's keepers.
  void HideAndReport(const std::string& owner);
  bool IsHidden(const std::string& owner) const;
  // Sends the state of a ride in an online park to its owner, now or once the server is back.
  void SendVisit(const VisitFile& visit);

  // Looks for new visits now.
  void Nudge() {
    tookSinceNudge_ = false;
    if (keys_ && Online()) takeVisits();
  }
  // Online, nothing the player published or asked for is still on its way, and new visits were looked for
  // since the last Nudge.
  bool Settled() const {
    return !keys_ || (Online() && asking_ == 0 && fetching_ == 0 && sending_.empty() && tookSinceNudge_ &&
                      !wantParks_ && !retryDue_);
  }

  // A message for the player (once): the key was lost and the player has a new online id.
  std::string TakeNotice();

 private:
  void goneOnline();
  void sendWaiting();
  void takeVisits();
  bool takeVisit(const kt::net::Delivery& delivery);
  void resendVisits();
  void publishVisit(const VisitFile& visit);
  std::optional<SharedPark> checkPark(const std::string& owner, const kt::net::Entry& entry) const;
  void fetchPark(const std::string& owner);
  void parkFetched();

  DB& profile_;
  std::unique_ptr<kt::net::Transport> transport_;
  std::filesystem::path dataFolder_;
  std::optional<kt::net::KeyPair> keys_;
  std::string notice_;
  bool wasOnline_ = false;
  double sinceTake_ = 0.0;
  bool taking_ = false;
  bool tookSinceNudge_ = true;
  bool received_ = false;  // visits of this batch were stored
  bool wantParks_ = false;  // the parks were asked for and have not come
  bool retryDue_ = false;   // something published did not reach the server
  int asking_ = 0;  // puts, removals, reports and clock checks on their way
  // Parks being fetched for the browser: the listing and each park, until all have come.
  int fetching_ = 0;
  std::map<std::string, SharedPark> fetched_;
  std::vector<SharedPark> parks_;
  int parksVersion_ = 0;
  std::set<std::string> sending_;  // visits ("key#ex") on their way
};

// How a scene's components reach the session; null while the game is offline.
struct OnlineLink : kt::SceneSystem {
  explicit OnlineLink(kt::Scene&) {}
  OnlineSession* session = nullptr;
};
