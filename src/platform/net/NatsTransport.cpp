// The native link: libnats on a thread of its own, so that nothing the game calls ever waits on the network.
#ifndef __EMSCRIPTEN__
#include <nats/nats.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/Transport.h"
#include "platform/scene/Log.h"

namespace kt::net {

namespace {

constexpr int64_t kReplyWaitMs = 3000;   // how long a request waits for the cluster's answer
constexpr int64_t kReconnectWaitMs = 250;
constexpr int64_t kPingMs = 1000;        // a node gone silent is noticed within a few of these
constexpr int64_t kFetchWaitMs = 200;  // when there is nothing new

// Wall-clock time, because MeasureClock sets it against the server's timestamps.
int64_t DeviceMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The library keeps its last error per thread, so this must run on the thread whose call failed,
// before another library call replaces the detail.
std::string Fault(natsStatus s) {
  natsStatus last = NATS_OK;
  const char* detail = nats_GetLastError(&last);
  std::string text = natsStatus_GetText(s);
  if (detail && *detail) text += std::string(": ") + detail;
  return text;
}

// Two queues join the game's thread and the link's thread. Each public request packs its arguments
// into a job with run(); work() performs the jobs one at a time in order, and each hands its
// outcome to answer(); Poll() then runs those results on the thread that calls it. Callbacks given
// to the requests therefore run only inside Poll(). In the results an empty error text means
// success.
class NatsTransport final : public Transport {
 public:
  NatsTransport() : worker_([this] { work(); }) {}
  ~NatsTransport() override {
    {
      std::lock_guard lock(mutex_);
      // Set under the mutex so that the worker cannot miss it between testing its condition and
      // going to sleep.
      stopping_ = true;
    }
    wake_.notify_all();
    // Returns only after the jobs still queued have run and close() is done, so it can take
    // several network waits.
    worker_.join();
  }

  bool Available() const override { return true; }
  bool Online() const override { return online_; }

  void Connect(const std::vector<std::string>& servers) override {
    run([this, servers] { connect(servers); });
  }

  void Put(const std::string& bucket, const std::string& key, std::string value, Done done) override {
    // The job outlives this call, so it holds copies of the strings and the callback, not
    // references.
    run([=, this, value = std::move(value)] {
      kvStore* kv = nullptr;
      std::string error = bind(bucket, kv);
      uint64_t revision = 0;
      // When bind() fails, kv stays null and error already holds the reason.
      if (kv)
        if (natsStatus s = kvStore_Put(&revision, kv, key.c_str(), value.data(), static_cast<int>(value.size()));
            s != NATS_OK)
          error = Fault(s);
      answer([done, error] { done(error.empty(), error); });
    });
  }

  void History(const std::string& bucket, const std::string& key,
               std::function<void(std::vector<Entry>, const std::string&)> done) override {
    run([=, this] {
      kvStore* kv = nullptr;
      std::string error = bind(bucket, kv);
      std::vector<Entry> entries;
      kvEntryList list{};
      if (kv) {
        const natsStatus s = kvStore_History(&list, kv, key.c_str(), nullptr);
        // A key without any history is no error; it gives an empty list.
        if (s != NATS_OK && s != NATS_NOT_FOUND) error = Fault(s);
      }
      // Newest first, up to the last time the key was removed: what came before a removal is gone.
      for (int i = list.Count - 1; i >= 0; --i) {
        kvEntry* e = list.Entries[i];
        // After put a, put b, delete, put c, only c is returned.
        if (kvEntry_Operation(e) != kvOp_Put) break;
        entries.push_back(ToEntry(e, true));
      }
      // The list starts out empty, so this also holds when nothing was fetched.
      kvEntryList_Destroy(&list);
      answer([done, entries = std::move(entries), error]() mutable { done(std::move(entries), error); });
    });
  }

  void Delete(const std::string& bucket, const std::string& key, Done done) override {
    run([=, this] {
      kvStore* kv = nullptr;
      std::string error = bind(bucket, kv);
      // The store records a removal as an entry of its own, which is where History() stops.
      if (kv)
        if (natsStatus s = kvStore_Delete(kv, key.c_str()); s != NATS_OK) error = Fault(s);
      answer([done, error] { done(error.empty(), error); });
    });
  }

  void Newest(const std::string& bucket, size_t max,
              std::function<void(std::vector<Entry>, const std::string&)> done) override {
    run([=, this] {
      kvStore* kv = nullptr;
      std::string error = bind(bucket, kv);
      std::vector<Entry> entries;
      kvWatcher* watcher = nullptr;
      if (kv) {
        kvWatchOptions options;
        kvWatchOptions_Init(&options);
        options.IgnoreDeletes = true;
        // Values are not sent, so ToEntry() below must not ask for them.
        options.MetaOnly = true;
        if (natsStatus s = kvStore_WatchAll(&watcher, kv, &options); s != NATS_OK) error = Fault(s);
      }
      // The watch first hands over the current entry of every key, then a null entry.
      while (watcher) {
        kvEntry* e = nullptr;
        // The wait applies to each entry, not to the whole listing. When it fails, the entries
        // gathered so far are still returned, together with the error.
        const natsStatus s = kvWatcher_Next(&e, watcher, kReplyWaitMs);
        if (s != NATS_OK) {
          error = Fault(s);
          break;
        }
        if (!e) break;
        entries.push_back(ToEntry(e, false));
        kvEntry_Destroy(e);
      }
      kvWatcher_Destroy(watcher);
      // Revisions rise across the whole bucket, so they give the order of writing between
      // different keys. The sort has to come before the cut, since the watch does not deliver
      // newest first.
      std::stable_sort(entries.begin(), entries.end(),
                       [](const Entry& a, const Entry& b) { return a.revision > b.revision; });
      if (entries.size() > max) entries.resize(max);
      answer([done, entries = std::move(entries), error]() mutable { done(std::move(entries), error); });
    });
  }

  void Publish(const std::string& subject, std::string data, const std::string& id, Done done) override {
    run([=, this, data = std::move(data)] {
      std::string error = js_ ? std::string() : std::string("not connected");
      if (js_) {
        jsPubOptions options;
        jsPubOptions_Init(&options);
        // The stream drops a message whose id it has seen within its duplicate window, so
        // publishing again with the same id after a lost answer adds no second copy there.
        options.MsgId = id.c_str();
        jsPubAck* ack = nullptr;
        jsErrCode code = static_cast<jsErrCode>(0);
        const natsStatus s = js_Publish(&ack, js_, subject.c_str(), data.data(), static_cast<int>(data.size()),
                                        &options, &code);
        if (s != NATS_OK) error = Fault(s);
        jsPubAck_Destroy(ack);
      }
      answer([done, error] { done(error.empty(), error); });
    });
  }

  // Goes through three steps: the link's thread fetches up to max messages, the game's thread
  // offers each to take during Poll(), and a second job on the link's thread acknowledges those
  // for which take returned true.
  void Take(const std::string& stream, const std::string& reader, const std::string& subject, int max,
            std::function<bool(const Delivery&)> take, Done done) override {
    run([=, this] {
      natsSubscription* sub = nullptr;
      std::string error = subscribe(stream, reader, subject, sub);
      natsMsgList list{};
      if (sub) {
        jsErrCode code = static_cast<jsErrCode>(0);
        const natsStatus s = natsSubscription_Fetch(&list, sub, max, kFetchWaitMs, &code);
        // Running out of time only means that nothing new was there.
        if (s != NATS_OK && s != NATS_TIMEOUT) error = Fault(s);
      }
      // Shared because the result and the later acknowledging job both hold the messages, and
      // std::function needs captures that can be copied.
      auto messages = std::make_shared<std::vector<natsMsg*>>();
      std::vector<Delivery> deliveries;
      for (int i = 0; i < list.Count; ++i) {
        natsMsg* m = list.Msgs[i];
        // Taken out of the list, so that destroying the list does not destroy a message still to
        // be acknowledged.
        list.Msgs[i] = nullptr;
        Delivery d;
        d.subject = natsMsg_GetSubject(m);
        d.data.assign(natsMsg_GetData(m), static_cast<size_t>(natsMsg_GetDataLength(m)));
        jsMsgMetaData* meta = nullptr;
        // Nanoseconds to milliseconds; without metadata serverMs keeps its initial value.
        if (natsMsg_GetMetaData(&meta, m) == NATS_OK) d.serverMs = meta->Timestamp / 1000000;
        jsMsgMetaData_Destroy(meta);
        messages->push_back(m);
        deliveries.push_back(std::move(d));
      }
      natsMsgList_Destroy(&list);
      answer([=, this, deliveries = std::move(deliveries)] {
        std::vector<bool> finished;
        for (const Delivery& d : deliveries) finished.push_back(take(d));
        // Acknowledged on the link's thread, where the messages live.
        run([messages, finished] {
          // The two vectors match index by index. A message that was not finished is destroyed
          // without an acknowledgement, which leaves the server free to deliver it again.
          for (size_t i = 0; i < messages->size(); ++i) {
            if (finished[i]) natsMsg_Ack((*messages)[i], nullptr);
            natsMsg_Destroy((*messages)[i]);
          }
        });
        // Reports the fetch alone; the acknowledgements are merely queued by now.
        done(error.empty(), error);
      });
    });
  }

  void MeasureClock(const std::string& bucket, const std::string& key,
                    std::function<void(std::optional<double>)> done) override {
    run([=, this] {
      kvStore* kv = nullptr;
      bind(bucket, kv);
      std::optional<double> gap;
      const int64_t before = DeviceMs();
      uint64_t revision = 0;
      kvEntry* e = nullptr;
      // The write makes the server stamp a fresh entry, and the read brings that stamp back. If
      // either fails, gap stays empty.
      if (kv && kvStore_PutString(&revision, kv, key.c_str(), "") == NATS_OK &&
          kvStore_Get(&e, kv, key.c_str()) == NATS_OK) {
        const int64_t after = DeviceMs();
        // Device time minus server time, taking the stamp to lie midway: with 1000 before, 1040
        // after and a stamp of 900 ms, the device is 120 ms ahead.
        gap = static_cast<double>(before + after) / 2.0 - static_cast<double>(kvEntry_Created(e)) / 1e6;
      }
      kvEntry_Destroy(e);
      answer([done, gap] { done(gap); });
    });
  }

  void Poll() override {
    {
      std::lock_guard lock(mutex_);
      if (results_.empty()) return;
      // Swapped out so that the results run without the lock: they may start new requests, which
      // lock the mutex again. Results arriving meanwhile wait for the next Poll(). polled_ is
      // empty here because each run ends by clearing it.
      polled_.swap(results_);
    }
    for (auto& result : polled_) result();
    polled_.clear();
  }

 private:
  static Entry ToEntry(kvEntry* e, bool withValue) {
    Entry entry;
    entry.key = kvEntry_Key(e);
    // Copied by length, as a value may contain zero bytes; the entry can be destroyed afterwards.
    if (withValue) entry.value.assign(static_cast<const char*>(kvEntry_Value(e)), static_cast<size_t>(kvEntry_ValueLen(e)));
    entry.revision = kvEntry_Revision(e);
    entry.serverMs = kvEntry_Created(e) / 1000000;
    return entry;
  }

  // Work for the link's thread.
  void run(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_all();
  }
  // A result for the game's thread.
  void answer(std::function<void()> result) {
    std::lock_guard lock(mutex_);
    results_.push_back(std::move(result));
  }
  // Callers may be on the library's threads, so the line is queued and written during Poll().
  void log(const std::string& line) {
    answer([line] { kt::Log(line); });
  }

  void work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Reached with no jobs only when stopping, so everything queued before that still runs.
        if (jobs_.empty()) break;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Run without the lock, so the game can queue more work while this one waits on the network.
      job();
    }
    close();
  }

  void connect(const std::vector<std::string>& servers) {
    // A connection that is still trying counts too, so later server lists are ignored; after an
    // outright failure nc_ is null and a new call tries again.
    if (nc_) return;
    std::vector<const char*> urls;
    for (const std::string& s : servers) urls.push_back(s.c_str());
    natsOptions* options = nullptr;
    natsStatus s = natsOptions_Create(&options);
    // Each step runs only if those before it succeeded, so the first failure is the one reported
    // at the end.
    if (s == NATS_OK) s = natsOptions_SetServers(options, urls.data(), static_cast<int>(urls.size()));
    if (s == NATS_OK) s = natsOptions_SetName(options, "kickturn");
    // A negative count means that it never gives up.
    if (s == NATS_OK) s = natsOptions_SetMaxReconnect(options, -1);
    if (s == NATS_OK) s = natsOptions_SetReconnectWait(options, kReconnectWaitMs);
    if (s == NATS_OK) s = natsOptions_SetTimeout(options, kReplyWaitMs);
    if (s == NATS_OK) s = natsOptions_SetPingInterval(options, kPingMs);
    if (s == NATS_OK) s = natsOptions_SetMaxPingsOut(options, 2);
    // Requests under way fail as soon as the connection drops instead of waiting out their full
    // time.
    if (s == NATS_OK) s = natsOptions_SetFailRequestsOnDisconnect(options, true);
    if (s == NATS_OK) s = natsOptions_SetRetryOnFailedConnect(options, true, &NatsTransport::OnConnected, this);
    if (s == NATS_OK) s = natsOptions_SetDisconnectedCB(options, &NatsTransport::OnDisconnected, this);
    if (s == NATS_OK) s = natsOptions_SetReconnectedCB(options, &NatsTransport::OnConnected, this);
    if (s == NATS_OK) s = natsOptions_SetClosedCB(options, &NatsTransport::OnClosed, this);
    if (s == NATS_OK) {
      s = natsConnection_Connect(&nc_, options);
      // The callback set for retries covers a connection made later; one made at once is announced
      // here.
      if (s == NATS_OK) OnConnected(nc_, this);
      if (s == NATS_NOT_YET_CONNECTED) s = NATS_OK;  // it goes on trying by itself
    }
    natsOptions_Destroy(options);
    jsOptions js;
    jsOptions_Init(&js);
    js.Wait = kReplyWaitMs;
    // Making the context needs no answer from the server, so it also works while the first
    // connection is pending.
    if (s == NATS_OK) s = natsConnection_JetStream(&js_, nc_, &js);
    if (s != NATS_OK) log("Online: cannot reach the server: " + Fault(s));
  }

  static void OnConnected(natsConnection* nc, void* closure) {
    auto* self = static_cast<NatsTransport*>(closure);
    char url[256] = {};
    natsConnection_GetConnectedUrl(nc, url, sizeof url);
    // Atomic, since this can run on a library thread while the game reads Online().
    self->online_ = true;
    self->log(std::string("Online through ") + url);
  }
  // The library's last call for a connection, made from its own thread like the others: until it has come,
  // this object must stay.
  static void OnClosed(natsConnection*, void* closure) {
    auto* self = static_cast<NatsTransport*>(closure);
    std::lock_guard lock(self->closeMutex_);
    self->closed_ = true;
    // Notified while still holding the lock, so close() cannot leave its wait, and the object
    // cannot go away, before this call has finished.
    self->closedCv_.notify_all();
  }
  static void OnDisconnected(natsConnection*, void* closure) {
    auto* self = static_cast<NatsTransport*>(closure);
    // Only a change from online to offline is logged, not a repeated report.
    if (!self->online_.exchange(false)) return;
    self->log("Online: lost the server; trying the others");
  }

  // Opens a bucket on first use and keeps the handle until close(), so callers must not destroy
  // it. Failures are not kept: the next request tries again.
  std::string bind(const std::string& bucket, kvStore*& kv) {
    if (const auto it = buckets_.find(bucket); it != buckets_.end()) {
      kv = it->second;
      return {};
    }
    if (!js_) return "not connected";
    if (natsStatus s = js_KeyValue(&kv, js_, bucket.c_str()); s != NATS_OK) {
      kv = nullptr;
      return "no bucket " + bucket + ": " + Fault(s);
    }
    buckets_[bucket] = kv;
    return {};
  }

  // Keeps one subscription for each reader name. The name alone is the key, so a reader must stay
  // with one stream and subject.
  std::string subscribe(const std::string& stream, const std::string& reader, const std::string& subject,
                        natsSubscription*& sub) {
    if (const auto it = readers_.find(reader); it != readers_.end()) {
      sub = it->second;
      return {};
    }
    if (!js_) return "not connected";
    jsSubOptions options;
    jsSubOptions_Init(&options);
    options.Stream = stream.c_str();
    jsErrCode code = static_cast<jsErrCode>(0);
    if (natsStatus s = js_PullSubscribe(&sub, js_, subject.c_str(), reader.c_str(), nullptr, &options, &code);
        s != NATS_OK) {
      sub = nullptr;
      return "cannot read " + stream + ": " + Fault(s);
    }
    readers_[reader] = sub;
    return {};
  }

  // Releases what was built on the connection before the connection itself, on the thread that
  // used it.
  void close() {
    for (auto& [name, sub] : readers_) natsSubscription_Destroy(sub);
    for (auto& [name, kv] : buckets_) kvStore_Destroy(kv);
    jsCtx_Destroy(js_);
    if (nc_) {
      natsConnection_Close(nc_);
      std::unique_lock lock(closeMutex_);
      // The closed callback still uses this object, so destruction has to wait for it. Testing
      // closed_ covers a callback that came before the wait began.
      closedCv_.wait(lock, [this] { return closed_; });
      lock.unlock();
      natsConnection_Destroy(nc_);
    }
  }

  // Guards jobs_, results_ and stopping_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::deque<std::function<void()>> results_;
  std::deque<std::function<void()>> polled_;  // the game thread's: results being run
  bool stopping_ = false;
  std::atomic<bool> online_{false};
  std::mutex closeMutex_;
  std::condition_variable closedCv_;
  bool closed_ = false;
  // The link's thread alone touches these.
  natsConnection* nc_ = nullptr;
  jsCtx* js_ = nullptr;
  std::map<std::string, kvStore*> buckets_;
  std::map<std::string, natsSubscription*> readers_;
  std::thread worker_;  // last: it starts when everything above is ready
};

}  // namespace

// This starts the thread, but nothing is contacted until Connect().
std::unique_ptr<Transport> OpenTransport() { return std::make_unique<NatsTransport>(); }

}  // namespace kt::net
#endif
