// In the page there is no link yet: the game stays offline there.
#ifdef __EMSCRIPTEN__
#include "platform/net/Transport.h"

namespace kt::net {

namespace {

// Reports itself as unavailable and fails each request at once, so callers need no separate path
// for the page.
class NoTransport final : public Transport {
 public:
  bool Available() const override { return false; }
  void Connect(const std::vector<std::string>&) override {}
  bool Online() const override { return false; }
  // The callback runs before the call returns, not in a later Poll, so the caller's state must be
  // ready for it. It must hold a function, since calling an empty one throws.
  void Put(const std::string&, const std::string&, std::string, Done done) override { done(false, kNone); }
  void History(const std::string&, const std::string&,
               std::function<void(std::vector<Entry>, const std::string&)> done) override {
    // The error text sets this empty list apart from a key without values.
    done({}, kNone);
  }
  void Delete(const std::string&, const std::string&, Done done) override { done(false, kNone); }
  void Newest(const std::string&, size_t, std::function<void(std::vector<Entry>, const std::string&)> done) override {
    done({}, kNone);
  }
  void Publish(const std::string&, std::string, const std::string&, Done done) override { done(false, kNone); }
  void Take(const std::string&, const std::string&, const std::string&, int, std::function<bool(const Delivery&)>,
            Done done) override {
    // `take` is never called.
    done(false, kNone);
  }
  void MeasureClock(const std::string&, const std::string&, std::function<void(std::optional<double>)> done) override {
    done(std::nullopt);
  }
  // Nothing is ever pending, as each callback has already run.
  void Poll() override {}

 private:
  static constexpr const char* kNone = "the page cannot go online";
};

}  // namespace

std::unique_ptr<Transport> OpenTransport() { return std::make_unique<NoTransport>(); }

}  // namespace kt::net
#endif
