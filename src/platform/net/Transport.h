#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt::net {

// One value of a key-value bucket, with the server's revision and the server's clock when it was written.
struct Entry {
  std::string key;
  std::string value;
  uint64_t revision = 0;
  int64_t serverMs = 0;  // milliseconds since 1970 on the server's clock
};

// One message of a stream, as a durable reader takes it.
struct Delivery {
  std::string subject;
  std::string data;
  int64_t serverMs = 0;  // when the server stored it
};

using Done = std::function<void(bool ok, const std::string& error)>;

// The game's link to a cluster of servers holding key-value buckets and streams. Every call returns at once:
// the work runs beside the game, and its result comes back to the game's thread in Poll, which the frame
// calls once. A call made while the cluster cannot be reached fails (through its callback) after a while;
// the link itself keeps trying the cluster's nodes until it is closed.
class Transport {
 public:
  virtual ~Transport() = default;

  // Whether this build can go online at all.
  virtual bool Available() const = 0;
  // Starts connecting to any of `servers` ("nats://host:port"), the nodes of one cluster.
  virtual void Connect(const std::vector<std::string>& servers) = 0;
  // Reached a node and holds the line to it now.
  virtual bool Online() const = 0;

  // Writes `value` under `key` in `bucket`; a newer revision replaces the old.
  virtual void Put(const std::string& bucket, const std::string& key, std::string value, Done done) = 0;
  // The newest values of `key`, newest first (at most the bucket's history); empty when there is none.
  virtual void History(const std::string& bucket, const std::string& key,
                       std::function<void(std::vector<Entry>, const std::string& error)> done) = 0;
  // Removes `key` from `bucket`.
  virtual void Delete(const std::string& bucket, const std::string& key, Done done) = 0;
  // The keys of `bucket` last written most recently, at most `max` of them, newest first, without values.
  virtual void Newest(const std::string& bucket, size_t max,
                      std::function<void(std::vector<Entry>, const std::string& error)> done) = 0;

  // Stores `data` in the stream that holds `subject`; the server keeps one message per `id` within its
  // window of duplicates, so a message sent again after a lost reply is stored once.
  virtual void Publish(const std::string& subject, std::string data, const std::string& id, Done done) = 0;
  // The next messages of `subject` (wildcards allowed) in `stream` that the reader `reader` has not
  // acknowledged, at most `max`. `take` sees each on the game's thread and returns whether it is done
  // with it: a message it is done with is acknowledged, any other comes again later.
  virtual void Take(const std::string& stream, const std::string& reader, const std::string& subject, int max,
                    std::function<bool(const Delivery&)> take, Done done) = 0;

  // The device clock minus the server's clock in milliseconds, measured by writing `key` to `bucket`.
  virtual void MeasureClock(const std::string& bucket, const std::string& key,
                            std::function<void(std::optional<double> gapMs)> done) = 0;

  // Runs the results that have come back (on the calling thread, the game's) and hands over the link's
  // log lines; never waits.
  virtual void Poll() = 0;
};

// The link this build has: to a NATS cluster natively; in the page a link that is not available.
std::unique_ptr<Transport> OpenTransport();

}  // namespace kt::net
