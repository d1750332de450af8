/*
 * Exchanges parks, visits and reports with a server through the transport, under the player's own
 * key pair. Poll drives it: on coming online it sends what waited and fetches what is new, and
 * after that it looks again at a fixed interval. Answers arrive in callbacks, which lower the
 * counters of open requests and set retryDue_ or wantParks_ when something failed, for a later
 * Poll to pick up. What still has to go outlasts a restart, since the pending flag and sent marks
 * are in the preference store and the visits in files. Received parks and visits must pass their
 * signature and name checks before they are used.
 */
#include "park/OnlineSession.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/DB.h"
#include "core/TextLists.h"
#include "park/InboxFolder.h"
#include "park/OnlinePlan.h"
#include "park/ParkPicks.h"
#include "park/VisitBook.h"
#include "platform/scene/Log.h"
#include "platform/store/PreferenceStore.h"
#include "ui/ScreenText.h"

using screen_text::ByLang;

namespace {

kt::PreferenceStore& Store() { return kt::PreferenceStore::Player(); }

std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are skipped, so "a,,b" gives two pieces and an empty text gives none.
  for (std::string_view piece : SplitText(text, separator))
    if (!piece.empty()) pieces.emplace_back(piece);
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces, char separator) {
  std::string text;
  for (const std::string& piece : pieces) text += (text.empty() ? "" : std::string(1, separator)) + piece;
  return text;
}

// The most EX one ride can bring.
int MaxRideEx() { return DB::ExForRide(INT_MAX, 1e9f); }

// The EX is part of the mark, so a visit that grows from 120 to 150 EX has a new mark and is sent
// again as a later state.
std::string SentMark(const VisitFile& visit) { return visit.Key() + "#" + std::to_string(visit.ex); }

}  // namespace

std::vector<std::string> OnlineSession::StoredServers() {
  return Pieces(Store().GetString(kServersKey), ',');
}

void OnlineSession::StoreServers(const std::string& servers) {
  Store().SetString(kServersKey, servers == "none" ? "" : servers);
}

OnlineSession::OnlineSession(DB& profile, std::unique_ptr<kt::net::Transport> transport,
                             std::vector<std::string> servers, std::filesystem::path dataFolder)
    : profile_(profile), transport_(std::move(transport)), dataFolder_(std::move(dataFolder)) {
  // Leaving here keeps keys_ empty, which is what turns the public calls below into no-ops;
  // TakeDown still answers, with false.
  if (!transport_->Available()) {
    kt::Log("Online: this build cannot go online; the game stays offline");
    return;
  }
  bool made = false;
  keys_ = kt::net::KeyPair::LoadOrMake(dataFolder_ / "online" / "key.secret", made);
  if (!keys_) return;
  const std::string before = Store().GetString(kIdKey);
  // A new key alone is no reason for a notice: on a first start there is no earlier id. It takes a
  // stored id that differs from the new key's.
  if (made && !before.empty() && before != keys_->OnlineId())
    notice_ = ByLang(profile_, "オンラインの鍵がなくなりました\n新しいIDでオンラインに出ます",
                     "Your online key was lost.\nYou are online under a new id now.");
  // Stored at each start, so that a later start can tell a lost key from a first one.
  Store().SetString(kIdKey, keys_->OnlineId());
  kt::Log("Online: playing as " + keys_->OnlineId());
  transport_->Connect(servers);
}

std::string OnlineSession::TakeNotice() { return std::exchange(notice_, std::string()); }

void OnlineSession::Poll(double frameSeconds) {
  transport_->Poll();
  if (!keys_) return;
  const bool online = transport_->Online();
  // Compared with the last frame's state, so goneOnline runs once per connection and again after
  // each break.
  if (online && !wasOnline_) goneOnline();
  wasOnline_ = online;
  if (!online) return;
  sinceTake_ += frameSeconds;
  // takeVisits sets this time back to zero when it starts a take, also when called from
  // goneOnline, so a full interval passes before the next round.
  if (sinceTake_ < kVisitTakeSeconds) return;
  // A cluster that lost a node answers nothing for a moment: what failed then is tried again.
  if (retryDue_) sendWaiting();
  if (wantParks_) RefreshParks();
  takeVisits();
}

void OnlineSession::goneOnline() {
  // Raised before the request and lowered in its answer, whatever the answer is; a path that
  // skipped the lowering would leave the count too high for good.
  ++asking_;
  transport_->MeasureClock(online_plan::kClock, keys_->OnlineId(), [this](std::optional<double> gap) {
    --asking_;
    // Without a measurement the gap the profile already has stays in use.
    if (gap) profile_.SetServerClockGap(*gap);
  });
  sendWaiting();
  if (wantParks_) RefreshParks();
  takeVisits();
}

// What was published while the server was away (or did not answer) goes now.
void OnlineSession::sendWaiting() {
  // Cleared before anything is sent, so that a failure among these sendings can set it again for
  // the next round.
  retryDue_ = false;
  if (Store().GetInt(kParkPendingKey, 0) != 0) {
    const auto file = SharedPark::FileOf(dataFolder_, profile_.UserID);
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    // ShareMyPark clears the pending flag when the server has taken the park. A share file that
    // cannot be read leaves the flag set, so it is tried again the next time this runs.
    if (auto park = SharedPark::FromText(text.str(), error)) ShareMyPark(*park);
    else kt::Log("Online: the share file " + file.string() + " could not be sent: it " + error);
  }
  resendVisits();
}

// Parks.

std::optional<SharedPark> OnlineSession::checkPark(const std::string& owner, const kt::net::Entry& entry) const {
  std::string error;
  std::optional<SharedPark> park;
  if (const auto opened = kt::net::Open(entry.value, online_plan::kParkPurpose, online_plan::kMaxParkBytes, error)) {
    // A valid signature proves only who signed. The signer and the owner named inside the document
    // must both equal the key the park was stored under, or a park could appear under another
    // player's id.
    if (opened->signer != owner) error = "is signed by " + opened->signer + ", not by the owner";
    else if ((park = SharedPark::FromText(opened->body, error)) && park->owner.userId != owner)
      error = "names " + park->owner.userId + " as its owner";
  }
  if (!error.empty()) {
    kt::Log("Online: dropped the park under " + owner + " (revision " + std::to_string(entry.revision) + "): it " +
            error);
    return std::nullopt;
  }
  return park;
}

void OnlineSession::RefreshParks() {
  if (!keys_) return;
  // Asked while the server is away (or busy with the last asking), the parks are fetched when it can.
  wantParks_ = !transport_->Online() || fetching_ > 0;
  // Nothing is asked now; wantParks_ stays set and Poll or goneOnline calls again. This also keeps
  // two fetches from sharing fetched_ and fetching_.
  if (wantParks_) return;
  fetched_.clear();
  // The listing holds one count until its loop is done. With 3 owners the count goes from 1 to 4
  // and reaches 0 at the fourth parkFetched; without that first count, a quick answer could finish
  // the fetch while owners are still being added.
  fetching_ = 1;  // the listing itself
  // One more than the places to fill, because the player's own park may be among the newest and is
  // skipped below.
  transport_->Newest(online_plan::kParks, online_plan::kNewestParks + 1,
                     [this](std::vector<kt::net::Entry> entries, const std::string& error) {
                       if (!error.empty()) {
                         kt::Log("Online: the newest parks did not come: " + error);
                         wantParks_ = true;
                       }
                       std::set<std::string> owners;
                       for (const kt::net::Entry& e : entries) owners.insert(e.key);
                       // Picked parks are fetched even when they are not among the newest; the set
                       // keeps an owner found in both from being fetched twice.
                       for (const std::string& picked : park_picks::Picks()) owners.insert(picked);
                       for (const std::string& owner : owners)
                         if (owner != keys_->OnlineId() && online_plan::IsOnlineId(owner) && !IsHidden(owner))
                           fetchPark(owner);
                       parkFetched();
                     });
}

void OnlineSession::fetchPark(const std::string& owner) {
  ++fetching_;
  transport_->History(online_plan::kParks, owner,
                      [this, owner](std::vector<kt::net::Entry> entries, const std::string& error) {
                        if (!error.empty()) {
                          kt::Log("Online: the park of " + owner + " did not come: " + error);
                          // The other parks still come through; the whole fetch is asked for again
                          // at a later Poll.
                          wantParks_ = true;
                        }
                        // A forged revision on top hides none of the owner's own: the newest sound one counts.
                        for (const kt::net::Entry& e : entries)
                          if (auto park = checkPark(owner, e)) {
                            fetched_[owner] = std::move(*park);
                            break;
                          }
                        parkFetched();
                      });
}

void OnlineSession::parkFetched() {
  // Runs once for the listing and once for each owner, failed or not; the last call alone replaces
  // the list, so readers keep the old one until then.
  if (--fetching_ > 0) return;
  parks_.clear();
  for (auto& [owner, park] : fetched_) parks_.push_back(std::move(park));
  fetched_.clear();
  std::stable_sort(parks_.begin(), parks_.end(), [](const SharedPark& a, const SharedPark& b) { return a.time > b.time; });
  // Raised with each change to parks_, so a reader can compare versions instead of lists.
  ++parksVersion_;
}

void OnlineSession::ShareMyPark(const SharedPark& park) {
  if (!keys_) return;
  SharedPark online = park;
  // The copy carries the online id because checkPark on the receiving side refuses a park whose
  // owner differs from its key.
  online.owner.userId = keys_->OnlineId();
  // Set before the request: if the game ends before the answer, the park still counts as waiting
  // at the next start.
  Store().SetInt(kParkPendingKey, 1);
  ++asking_;
  transport_->Put(online_plan::kParks, keys_->OnlineId(), keys_->Seal(online_plan::kParkPurpose, online.ToText()),
                  [this](bool ok, const std::string& error) {
                    --asking_;
                    if (!ok) {
                      kt::Log("Online: the park waits to be shared: " + error);
                      retryDue_ = true;
                      return;
                    }
                    Store().SetInt(kParkPendingKey, 0);
                    kt::Log("Online: shared the park");
                  });
}

void OnlineSession::TakeDown(std::function<void(bool)> done) {
  if (!keys_) return done(false);
  // Cleared first, or sendWaiting would put the park up again after it was taken down.
  Store().SetInt(kParkPendingKey, 0);
  ++asking_;
  transport_->Delete(online_plan::kParks, keys_->OnlineId(), [this, done](bool ok, const std::string& error) {
    --asking_;
    kt::Log(ok ? "Online: took the park down" : "Online: the park could not be taken down: " + error);
    done(ok);
  });
}

bool OnlineSession::IsHidden(const std::string& owner) const {
  const auto hidden = Pieces(Store().GetString(kHiddenKey), ',');
  return std::find(hidden.begin(), hidden.end(), owner) != hidden.end();
}

void OnlineSession::HideAndReport(const std::string& owner) {
  // An owner already hidden ends here, so one owner is reported once.
  if (!keys_ || !DB::IsUserId(owner) || IsHidden(owner)) return;
  auto hidden = Pieces(Store().GetString(kHiddenKey), ',');
  hidden.push_back(owner);
  // Hiding is stored and shown before the report is sent and does not depend on its answer.
  Store().SetString(kHiddenKey, Joined(hidden, ','));
  parks_.erase(std::remove_if(parks_.begin(), parks_.end(), [&](const SharedPark& p) { return p.owner.userId == owner; }),
               parks_.end());
  ++parksVersion_;
  const std::string report =
      nlohmann::ordered_json{{"owner", owner}, {"by", keys_->OnlineId()}, {"time", FormatDateTime(profile_.GetUtcTime(false))}}
          .dump();
  ++asking_;
  transport_->Publish(online_plan::ReportSubject(owner), keys_->Seal(online_plan::kReportPurpose, report),
                      keys_->OnlineId() + "-" + owner, [this, owner](bool ok, const std::string& error) {
                        --asking_;
                        kt::Log(ok ? "Online: reported the park of " + owner
                                   : "Online: the report on " + owner + " did not go: " + error);
                      });
}

// Visits the player makes.

void OnlineSession::SendVisit(const VisitFile& visit) {
  // A visit that cannot go now is not queued here; resendVisits finds its file once the game is
  // online.
  if (keys_ && online_plan::IsOnlineId(visit.ownerId) && transport_->Online()) publishVisit(visit);
}

void OnlineSession::publishVisit(const VisitFile& visit) {
  // Taken before the visitor's id is replaced, because resendVisits computes its marks from the
  // file, which holds the profile's id.
  const std::string mark = SentMark(visit);
  // The same state is not sent twice while its answer is open; the answer removes the mark either
  // way, so a failed one can go again.
  if (!sending_.insert(mark).second) return;
  VisitFile online = visit;
  online.visitor.userId = keys_->OnlineId();
  transport_->Publish(online_plan::VisitSubject(visit.ownerId, keys_->OnlineId()),
                      keys_->Seal(online_plan::kVisitPurpose, online.ToText()), SentMark(online),
                      [this, mark](bool ok, const std::string& error) {
                        sending_.erase(mark);
                        if (!ok) {
                          kt::Log("Online: a visit waits to be sent: " + error);
                          retryDue_ = true;
                          return;
                        }
                        auto sent = Pieces(Store().GetString(kVisitsSentKey), ';');
                        sent.push_back(mark);
                        Store().SetString(kVisitsSentKey, Joined(sent, ';'));
                      });
}

void OnlineSession::resendVisits() {
  const auto sent = Pieces(Store().GetString(kVisitsSentKey), ';');
  // The visit files of rides in online parks are the queue: each state of a visit not yet stored goes.
  inbox_folder::ForEachFile(dataFolder_ / VisitFile::kFolder, VisitFile::kMaxFileBytes,
                            [&](const std::filesystem::path&, const std::string& text) {
                              // Files of other visitors are passed over: received visits are
                              // written as visit files too.
                              std::string error;
                              const auto visit = VisitFile::FromText(text, error);
                              if (visit && online_plan::IsOnlineId(visit->ownerId) &&
                                  visit->visitor.userId == profile_.UserID &&
                                  std::find(sent.begin(), sent.end(), SentMark(*visit)) == sent.end())
                                publishVisit(*visit);
                            });
}

// Visits the player receives.

void OnlineSession::takeVisits() {
  if (taking_) return;
  taking_ = true;
  sinceTake_ = 0.0;
  const std::string me = keys_->OnlineId();
  transport_->Take(online_plan::kVisits, "visits-" + me, online_plan::VisitsTo(me), 100,
                   [this](const kt::net::Delivery& d) { return takeVisit(d); },
                   [this](bool ok, const std::string& error) {
                     // What follows also runs after a failure, so visits stored before the take
                     // broke off are still counted.
                     taking_ = false;
                     if (ok) tookSinceNudge_ = true;  // a look that failed is no look: the next one counts
                     if (!ok) kt::Log("Online: new visits did not come: " + error);
                     // The visit book counts what came, once for the whole batch.
                     if (std::exchange(received_, false)) visit_book::ReceiveVisits(profile_, dataFolder_);
                   });
}

// Returns true when the delivery is finished with, whether stored or dropped, and false when it
// should come again. The first check that fails fills error, and the later ones are then skipped.
bool OnlineSession::takeVisit(const kt::net::Delivery& delivery) {
  const std::string me = keys_->OnlineId();
  std::string error;
  std::optional<VisitFile> visit;
  const auto opened = kt::net::Open(delivery.data, online_plan::kVisitPurpose, online_plan::kMaxVisitBytes, error);
  if (opened && (visit = VisitFile::FromText(opened->body, error))) {
    if (visit->visitor.userId != opened->signer) error = "names " + visit->visitor.userId + " but is signed by " + opened->signer;
    else if (visit->ownerId != me) error = "is for " + visit->ownerId;
    else if (delivery.subject != online_plan::VisitSubject(me, opened->signer)) error = "came as " + delivery.subject;
    else if (visit->ex > MaxRideEx()) error = "brings " + std::to_string(visit->ex) + " EX, more than a ride can";
  }
  // At most one paid visit per visitor and hour, on the server's clock; a visit's later states count as it.
  if (error.empty()) {
    auto limits = Pieces(Store().GetString(kVisitLimitsKey), ';');
    std::vector<std::string> kept;
    bool allowed = true, known = false;
    for (const std::string& limit : limits) {
      // An entry reads "visitor=key@milliseconds". Splitting at the first '=' and the last '@'
      // lets the key itself hold either sign; an entry without this shape is left out of the new
      // list.
      const size_t eq = limit.find('='), at = limit.rfind('@');
      if (eq == std::string::npos || at == std::string::npos || at < eq) continue;
      int64_t when = 0;
      std::from_chars(limit.data() + at + 1, limit.data() + limit.size(), when);
      if (delivery.serverMs - when >= kPaidVisitGapMs) continue;  // over an hour ago: forgotten
      if (limit.substr(0, eq) == visit->visitor.userId) {
        // The same key is a later state of the visit already paid for and passes; another key from
        // that visitor does not. After a visit at 10:00, a different one at 10:40 is dropped,
        // while one at 11:00 finds the entry forgotten.
        known = limit.substr(eq + 1, at - eq - 1) == visit->Key();
        allowed = known;
      }
      kept.push_back(limit);
    }
    if (!allowed) error = "is a second visit within the hour";
    else if (!known) kept.push_back(visit->visitor.userId + "=" + visit->Key() + "@" + std::to_string(delivery.serverMs));
    // A known visit keeps its first time, so later states do not prolong the hour. If the file
    // below cannot be written, the visit comes again with the same key and is let through as
    // known.
    if (allowed) Store().SetString(kVisitLimitsKey, Joined(kept, ';'));
  }
  if (!error.empty()) {
    kt::Log("Online: dropped a visit from " + delivery.subject + ": it " + error);
    return true;  // nothing to come back for
  }
  // Kept as a visit file addressed to the player, which the visit book counts once.
  visit->ownerId = profile_.UserID;
  // Stored before the server is told it was taken: a crash in between leaves a file to count at the next start.
  if (!visit->Write(dataFolder_)) return false;  // comes again later
  // Tells the end of the take that there is something for the visit book.
  received_ = true;
  return true;
}
