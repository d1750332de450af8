// The online parts of the screens in the game's own scene, over a link the test plays the server of: the
// header's mark, the newest online park in the browser, hiding and reporting it, the take-down button, and
// visits that come while the game runs.
#include <gtest/gtest.h>

#include "otherparks/ShareFiles.h"
#include "park/OnlinePlan.h"
#include "park/OnlineSession.h"
#include "platform/net/Signing.h"
#include "platform/store/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "support/TestProfile.h"
#include "ui/ScreensFixture.h"
#include "ui/UIMainMenu.h"

namespace {

// A server with one park on it, answering at once.
class FakeServer : public kt::net::Transport {
 public:
  bool online = false;
  std::string park;  // the sealed park of `owner`
  std::string owner;
  std::vector<std::string> published, removed;
  std::vector<kt::net::Delivery> visits;  // waiting for the player's reader; a taken one is gone

  bool Available() const override { return true; }
  void Connect(const std::vector<std::string>&) override {}
  bool Online() const override { return online; }
  void Put(const std::string&, const std::string&, std::string, kt::net::Done done) override { done(true, ""); }
  void History(const std::string&, const std::string& key,
               std::function<void(std::vector<kt::net::Entry>, const std::string&)> done) override {
    std::vector<kt::net::Entry> entries;
    if (key == owner) entries.push_back({owner, park, 1, 0});
    done(entries, "");
  }
  void Delete(const std::string&, const std::string& key, kt::net::Done done) override {
    removed.push_back(key);
    done(true, "");
  }
  void Newest(const std::string&, size_t,
              std::function<void(std::vector<kt::net::Entry>, const std::string&)> done) override {
    done({{owner, "", 1, 0}}, "");
  }
  void Publish(const std::string& subject, std::string, const std::string&, kt::net::Done done) override {
    published.push_back(subject);
    done(true, "");
  }
  void Take(const std::string&, const std::string&, const std::string&, int,
            std::function<bool(const kt::net::Delivery&)> take, kt::net::Done done) override {
    std::erase_if(visits, take);
    done(true, "");
  }
  void MeasureClock(const std::string&, const std::string&, std::function<void(std::optional<double>)> done) override {
    done(250.0);
  }
  void Poll() override {}
};

class OnlineScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    db().Lang = "en";
    const auto other = kt::net::KeyPair::Make();
    auto transport = std::make_unique<FakeServer>();
    server = transport.get();
    server->owner = other.OnlineId();
    SharedPark shared = share_files::Shared(other.OnlineId(), "2026-12-24 10:00:00");
    shared.owner.displayName = "Rin";
    server->park = other.Seal(online_plan::kParkPurpose, shared.ToText());
    session = std::make_unique<OnlineSession>(kt::test::TestProfile(), std::move(transport), std::vector<std::string>{"nats://x:1"}, dir_.path());
  }
  void TearDown() override {
    ScreensTest::TearDown();
    session.reset();
  }
  void StartOnline() {
    Start();
    scene->System<OnlineLink>().session = session.get();
    Tap("btnMenu");
    Back();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      session->Poll(1.0 / 60.0);
      Frame();
    }
  }
  std::string text(const std::string& name) { return kt::ui::TextOf(*scene, name); }
  std::string firstNewPark() {
    kt::GameObject* place = scene->Find("thmNew0");
    kt::GameObject* label = place ? place->FindChild("txThm") : nullptr;
    return label ? label->GetComponent<kt::Text>()->text : "(no place)";
  }

  // A visit of `visitor` (its own signed key) to the player, stored on the server at `serverMs`.
  kt::net::Delivery visitFrom(const kt::net::KeyPair& visitor, int ex, int64_t serverMs) {
    const VisitFile visit = share_files::Visit(session->OnlineId(), visitor.OnlineId(), "2026-12-24 11:00:00", ex);
    return {online_plan::VisitSubject(session->OnlineId(), visitor.OnlineId()),
            visitor.Seal(online_plan::kVisitPurpose, visit.ToText()), serverMs};
  }

  FakeServer* server = nullptr;
  std::unique_ptr<OnlineSession> session;
};

TEST_F(OnlineScreenTest, WithoutAServerTheHeaderHasNoMarkAndTheBrowserNoTakeDown) {
  Start();
  Tap("btnMenu");
  Back();
  EXPECT_FALSE(shown("txOnline"));
  ASSERT_TRUE(Tap("btnOtherPark"));
  EXPECT_FALSE(shown("btnTakeDown"));
}

TEST_F(OnlineScreenTest, TheHeaderMarksWhetherTheGameIsOnlineAndTheClockGapIsTheServers) {
  StartOnline();
  Frames(1);
  EXPECT_TRUE(shown("txOnline"));
  EXPECT_EQ(text("txOnline"), "OFFLINE");
  server->online = true;
  Frames(1);
  EXPECT_EQ(text("txOnline"), "ONLINE");
  EXPECT_DOUBLE_EQ(db().GapDeviceTime, 250.0);
}

TEST_F(OnlineScreenTest, TheNewestOnlineParkShowsAndCanBeHiddenAndReported) {
  server->online = true;
  StartOnline();
  Frames(1);
  ASSERT_TRUE(Tap("btnOtherPark"));
  EXPECT_TRUE(shown("btnTakeDown"));
  ASSERT_TRUE(Tap("btnTabNew"));
  Frames(2);
  EXPECT_EQ(firstNewPark(), "Rin");
  ASSERT_TRUE(Tap("thmNew0"));
  EXPECT_TRUE(shown("btnHidePark"));
  ASSERT_TRUE(Tap("btnHidePark"));
  ASSERT_TRUE(Tap("btnYes"));
  Frames(2);
  EXPECT_EQ(firstNewPark(), "");
  EXPECT_EQ(server->published, std::vector<std::string>{online_plan::ReportSubject(server->owner)});
  EXPECT_TRUE(session->IsHidden(server->owner));
  // Taking one's own park down removes it under the player's online id.
  ASSERT_TRUE(Tap("btnTakeDown"));
  EXPECT_EQ(server->removed, std::vector<std::string>{session->OnlineId()});
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_NE(dialogText()->find("off the server"), std::string::npos);
}

// A visit taken while the game runs shows in the open visitor list and in the main menu's notice at once,
// and pays once, however often it comes.
TEST_F(OnlineScreenTest, AVisitTakenWhileTheGameRunsShowsAtOnceAndPaysOnce) {
  server->online = true;
  StartOnline();
  Frames(1);
  const int ex = db().CurrentEx;
  ASSERT_TRUE(Tap("btnVisitor"));
  ASSERT_EQ(screen(), "visitors");
  EXPECT_FALSE(shown("barVisitor0"));

  const auto rin = kt::net::KeyPair::Make(), aki = kt::net::KeyPair::Make();
  server->visits = {visitFrom(rin, 4, 1000)};
  session->Nudge();
  Frames(2);
  ASSERT_TRUE(shown("barVisitor0"));
  EXPECT_EQ(scene->Find("barVisitor0")->FindChild("txName")->GetComponent<kt::Text>()->text, "Visitor " + rin.OnlineId());
  EXPECT_FALSE(shown("barVisitor1"));
  EXPECT_EQ(text("txVisitorNum"), "1");
  EXPECT_EQ(db().CurrentEx, ex + 4);

  // Back on the main menu, the next visit is told of and counted on the badges.
  Back();
  ASSERT_EQ(screen(), "main-menu");
  const UIMainMenu& menu = *screens->uiMainMenu;
  EXPECT_EQ(menu.txEx->text, std::to_string(ex + 4));
  Tap("btnCloseInfoVisit");
  server->visits = {visitFrom(aki, 3, 2000), visitFrom(rin, 4, 3000)};  // Rin's visit comes again
  session->Nudge();
  Frames(2);
  ASSERT_TRUE(shown("goInfoVisit"));
  EXPECT_EQ(text("txInfoVisit"), "1skater came to my park.\nGot 3 EX.");
  EXPECT_EQ(menu.txVisitor->text, "2");
  EXPECT_EQ(menu.txEx->text, std::to_string(ex + 7));
  ASSERT_TRUE(Tap("btnVisitor"));
  EXPECT_TRUE(shown("barVisitor1"));
  EXPECT_FALSE(shown("barVisitor2"));
  EXPECT_EQ(db().CurrentEx, ex + 7);
}

// A key file that went missing makes a new online id, and the player hears of it once.
TEST_F(OnlineScreenTest, ALostKeyGivesANewOnlineIdAndThePlayerIsTold) {
  const std::string before = session->OnlineId();
  session.reset();
  std::filesystem::remove(dir_ / "online/key.secret");
  session = std::make_unique<OnlineSession>(kt::test::TestProfile(), std::make_unique<FakeServer>(), std::vector<std::string>{"nats://x:1"},
                                            dir_.path());
  EXPECT_NE(session->OnlineId(), before);
  EXPECT_EQ(kt::PreferenceStore::Player().GetString(OnlineSession::kIdKey), session->OnlineId());
  Start();
  scene->System<OnlineLink>().session = session.get();
  Tap("btnMenu");  // the header shows, and with it the news
  Frames(1);
  ASSERT_NE(dialogText(), nullptr);
  EXPECT_NE(dialogText()->find("online key was lost"), std::string::npos);
  ASSERT_TRUE(Tap("btnOk"));
  Frames(2);
  EXPECT_EQ(dialogText(), nullptr);  // told once
}

}  // namespace
