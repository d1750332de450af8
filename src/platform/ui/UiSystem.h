#pragma once
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiRect.h"

namespace kt {

class Canvas;
class GameObject;
class InputField;
class Scene;
class UiBatch;

// The UI of one scene: lays out its canvases, routes pointer, wheel and key input to the widgets, answers
// whether a point is over the UI, and lists what to draw. It works the same without a window; only the
// drawing is skipped.
//
// Pointer routing: a press goes to the topmost object under the pointer that catches pointers, and there to
// the first handler on it or on its parents; that handler then gets the drags and the release of the same
// pointer, wherever it moves. Once a press is dragged past a few units, a handler that wants drags above it
// (a scroll list) takes it over and the first one sees a cancelled release.
class UiSystem : public SceneSystem {
 public:
  // Canvas units a pressed pointer may move before the press counts as a drag.
  static constexpr float kDragThreshold = 16.0f;

  explicit UiSystem(Scene& scene);
  // Lets go of the on-screen sticks, so a stick held while the scene ends does not keep pushing.
  ~UiSystem() override;

  void SetScreenSize(const glm::ivec2& pixels) { screen_ = glm::max(pixels, glm::ivec2(1)); }
  const glm::ivec2& screenSize() const { return screen_; }

  // Once per frame before the scene's frame: lays out every canvas (unless the last drawing did and nothing
  // changed since), then hands the frame's input to the widgets. The on-screen sticks write their axes into
  // `input`.
  void ProcessInput(Input& input);
  // Lays out every active canvas (again); texts changed during the frame are measured here.
  void LayOut();
  // Lays the canvases out for the frame's drawing. The next frame's input then hits the tree as it was
  // drawn, without laying it out again, unless something changed since.
  void LayOutForDrawing() {
    LayOut();
    drawnLayout_ = true;
  }

  // The topmost object under a window point that catches pointers, or null.
  GameObject* Raycast(const glm::vec2& screenPosition) const;
  bool IsPointerOverUI(const glm::vec2& screenPosition) const { return Raycast(screenPosition) != nullptr; }
  // True when the pointer is over the UI now or its current press began on the UI.
  bool IsPointerOverUI(const Pointer& pointer) const;
  // The centre of an active, laid-out UI object in window pixels (for scripted taps), if it is on screen.
  std::optional<glm::vec2> ScreenPositionOf(const GameObject& object) const;

  // One object the frame shows: active, with a UI component, its rectangle at least partly inside its clip
  // and its canvas. `takesTaps`: a press there reaches a handler (an interactable button, a stick, a list).
  struct Shown {
    const GameObject* object;
    const Canvas* canvas;
    UiRect rect;  // canvas units, y up
    bool takesTaps;
  };
  // Every shown object as the last layout placed it, in draw order (for scripted checks of a screen).
  std::vector<Shown> ShownObjects() const;

  // Every click of a button that announces its clicks (Button::announcesClick), after the button's own
  // listeners: the game's sound clicks here.
  kt::Event<> clicked;

  // The text field being edited, if any; Focus(nullptr) ends the edit.
  InputField* focused() const { return focused_; }
  void Focus(InputField* field);
  // The input the widgets read and the sticks write (the last one given to SetInput or ProcessInput; it must
  // outlive the scene, which lets go of the sticks when it ends).
  Input& input() const { return *input_; }
  void SetInput(Input& input) { input_ = &input; }

  // Adds what the canvases show to the batch, in draw order.
  void BuildDrawList(UiBatch& batch);

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void OnComponentDestroyed(Component& component) override;

 private:
  // One active object of a canvas tree, in draw order.
  struct Node {
    GameObject* object;
    Canvas* canvas;
    uint32_t firstElement, elementCount;  // its UI components in elements_
    bool clipped;
    UiRect clip;  // canvas units
    UiRect rect;  // canvas units, as laid out
  };
  static constexpr int kMaxReceivers = 4;
  struct Receiver {
    UiElement* element;
    float scale;  // pixels per canvas unit of its canvas
    glm::vec2 last;  // canvas units, the position last reported to it
  };
  struct PointerState {
    std::array<Receiver, kMaxReceivers> receivers{};
    int count = 0;
    glm::vec2 pressScreen{0.0f};
    bool pressedOverUi = false;
    bool dragging = false;
    UiElement* hovered = nullptr;
    float hoveredScale = 1.0f;
  };

  void Visit(GameObject& object, int parent, const UiRect& parentRect, bool clipped, const UiRect& clip, Canvas& canvas);
  int HitNode(const glm::vec2& screen, int below) const;
  UiElement* HandlerFor(GameObject* object) const;
  static UiElement* DragTakerAbove(UiElement& element);
  PointerEventData Event(const PointerState& s, const Receiver& r, int id, const glm::vec2& screen) const;
  void PointerDown(int id, const glm::vec2& screen);
  void PointerMove(int id, const glm::vec2& screen);
  void PointerUp(int id, const glm::vec2& screen);
  void UpdateHover(int id, const glm::vec2& screen);
  void CancelInactiveReceivers();
  void Forget(const UiElement* element);

  Input stillInput_;  // read until the game hands its input: nothing held, nothing pressed
  Input* input_;
  glm::ivec2 screen_{1280, 720};
  std::vector<Canvas*> canvases_;
  std::vector<Node> nodes_;
  std::vector<UiElement*> elements_;
  std::array<PointerState, Input::kMaxPointers> pointers_{};
  InputField* focused_ = nullptr;
  bool layoutDirty_ = false;
  bool drawnLayout_ = false;  // the tree is as the last drawing laid it out
};

}  // namespace kt
