/*
 * Checks links, the component members that point at other objects, through copying, through the
 * search for unset ones and through the start of a scene. Board supplies each kind of link and
 * BoardTemplate sets all but the optional one. Instantiating must redirect links that lead into
 * the copied tree and keep the others, while UnsetLinks names the gaps that make
 * Application::BuildScene refuse a scene.
 */
#include "platform/scene/Link.h"

#include <gtest/gtest.h>

#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneWiring.h"
#include "support/TestSupport.h"

namespace kt {
namespace {

// Reading a link is reading a pointer: nothing else is stored in it.
static_assert(sizeof(Link<GameObject>) == sizeof(GameObject*));

// A rider's board part: links into its own tree, one out of it, a row of wheels and one optional link.
class Board : public Behaviour<Board> {
 public:
  // The name given here is the one that appears in messages about an unset link, so renaming it
  // changes the texts expected below.
  Link<GameObject> deck{this, "deck"};
  Link<GameObject> ground{this, "ground"};
  // The row has a single name, so it is reported once however many of its entries are empty.
  LinkArray<Transform, 2> wheels{this, "wheels"};
  Link<GameObject> rider{this, "rider", kOptionalLink};
};

// Leaves rider unset on purpose: it is optional and must not count as missing. The ground may be
// any object, even root itself.
GameObject& BoardTemplate(GameObject& root, GameObject& ground) {
  Board& board = root.AddComponent<Board>();
  board.deck = &root.AddChild("deck");
  board.ground = &ground;
  board.wheels[0] = &root.AddChild("front").transform();
  board.wheels[1] = &root.AddChild("back").transform();
  return root;
}

TEST(Links, ACopyPointsLinksIntoItsOwnTreeAndKeepsThoseLeadingOut) {
  Scene scene;
  GameObject& ground = scene.CreateObject("ground");
  GameObject original("board");
  BoardTemplate(original, ground);

  GameObject& first = scene.Instantiate(original);
  // A copy of a copy: the copied component still knows where its links lie.
  GameObject& second = scene.Instantiate(first);
  for (GameObject* copy : {&first, &second}) {
    // Deck and wheels are compared with the copy's own children, while ground lies outside the
    // copied tree and must stay the same object.
    const Board& board = *copy->GetComponent<Board>();
    EXPECT_EQ(board.deck, copy->FindChild("deck"));
    EXPECT_EQ(board.ground, &ground);
    EXPECT_EQ(board.wheels[0], &copy->FindChild("front")->transform());
    EXPECT_EQ(board.wheels[1], &copy->FindChild("back")->transform());
    EXPECT_EQ(board.rider, nullptr);
  }
  // Copying must not redirect the links of its source.
  EXPECT_EQ(original.GetComponent<Board>()->deck, original.FindChild("deck"));
}

TEST(SceneWiring, NamesEveryNeededLinkLeftUnsetOnActiveAndHiddenObjects) {
  Scene scene;
  GameObject& ground = scene.CreateObject("ground");
  BoardTemplate(scene.CreateObject("wired"), ground);
  GameObject& menu = scene.CreateObject("menu");
  GameObject& hidden = menu.AddChild("hidden");
  hidden.SetActive(false);
  Board& bare = hidden.AddComponent<Board>();
  bare.wheels[0] = &hidden.transform();  // one wheel of two is not a full row

  // The gaps come in the order Board declares its links. The wired object adds nothing, and
  // neither does the optional rider. The texts hold the namespace too, so moving Board elsewhere
  // changes them.
  const std::vector<std::string> expected = {
      "object \"menu/hidden\", component kt::(anonymous namespace)::Board: link \"deck\" is not set",
      "object \"menu/hidden\", component kt::(anonymous namespace)::Board: link \"ground\" is not set",
      "object \"menu/hidden\", component kt::(anonymous namespace)::Board: link \"wheels\" is not set"};
  EXPECT_EQ(UnsetLinks(scene), expected);
}

TEST(SceneWiring, ASceneWithALinkUnsetIsNotStarted) {
  int starts = 0;
  // The builder reads this flag each time it runs, so one registration serves both the failing and
  // the working attempt.
  bool wire = false;
  Application::RegisterScene(
      "test/board",
      [&](Scene& scene) {
        GameObject& root = scene.CreateObject("board");
        if (wire) {
          // The root serves as its own ground, which is enough to count as set.
          BoardTemplate(root, root);
        } else {
          root.AddComponent<Board>();
        }
      },
      [&](Scene&) { ++starts; });
  {
    test::LogCapture log;
    Scene scene;
    EXPECT_FALSE(Application::BuildScene("test/board", scene));
    // The links are checked before the start function runs, so a refused scene has not begun any
    // game work.
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(log.Contains("The scene \"test/board\" cannot start: object \"board\", component "));
    EXPECT_TRUE(log.Contains("link \"deck\" is not set"));
  }
  wire = true;
  Scene scene;
  EXPECT_TRUE(Application::BuildScene("test/board", scene));
  EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace kt
