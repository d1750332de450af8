/*
 * Keeps a flat list of the laid-out UI and serves both drawing and input from it. LayOut appends
 * the active objects of the active canvases to nodes_, parents before children and lower canvases
 * first. BuildDrawList reads the list forwards and hit tests read it backwards, so what is drawn
 * last is hit first. ProcessInput turns pointer events into calls on the widgets that took the
 * press, then serves the wheel and the focused text field. Nodes, receivers, hover and focus are
 * plain pointers, which OnComponentDestroyed clears.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiBatch.h"

namespace kt {

UiSystem::UiSystem(Scene&) : input_(&stillInput_) {}

// Centres the sticks so that a held one does not outlast the UI. The Input last given to
// ProcessInput must still exist here.
UiSystem::~UiSystem() {
  for (int s = 0; s < static_cast<int>(Stick::Count); ++s) input_->SetVirtualStick(static_cast<Stick>(s), glm::vec2(0.0f));
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::LayOut() {
  nodes_.clear();
  elements_.clear();
  // Few canvases: an insertion sort keeps equal orders in creation order without a temporary buffer.
  for (size_t i = 1; i < canvases_.size(); ++i)
    for (size_t j = i; j > 0 && canvases_[j - 1]->sortOrder > canvases_[j]->sortOrder; --j)
      std::swap(canvases_[j - 1], canvases_[j]);
  for (Canvas* canvas : canvases_) {
    if (!canvas->isActiveAndEnabled()) continue;
    canvas->Resize(glm::vec2(screen_));
    if (auto* root = canvas->gameObject().GetComponent<RectTransform>()) root->Stretch();
    Visit(canvas->gameObject(), -1, UiRect{glm::vec2(0.0f), canvas->size()}, false, UiRect{}, *canvas);
  }
  layoutDirty_ = false;
}

// Lays out one object, then its children depth first. The object's elements are appended before
// any child's, so firstElement and elementCount describe one unbroken run in elements_. `clip` has
// a meaning only when `clipped` is set.
void UiSystem::Visit(GameObject& object, int parent, const UiRect& parentRect, bool clipped, const UiRect& clip,
                     Canvas& canvas) {
  if (!object.activeInHierarchy()) return;
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect) rect->LayOut(parentRect);
  const int index = static_cast<int>(nodes_.size());
  const uint32_t first = static_cast<uint32_t>(elements_.size());
  for (const auto& c : object.components())
    if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->isActiveAndEnabled()) elements_.push_back(e);
  const uint32_t count = static_cast<uint32_t>(elements_.size()) - first;
  bool clipsChildren = false;
  for (uint32_t i = first; i < first + count; ++i) {
    elements_[i]->OnLayout();
    clipsChildren = clipsChildren || elements_[i]->ClipsChildren();
  }
  // An object without a rectangle takes its parent's.
  const UiRect own = rect ? rect->rect() : parentRect;
  // The node keeps its ancestors' clip; its own clipping applies to the children alone. A clip of
  // x 0..100 and a clipping element at 50..200 leave the children 50..100.
  nodes_.push_back({&object, &canvas, first, count, clipped, clip, own});
  const UiRect childClip = clipsChildren ? (clipped ? clip.Intersect(own) : own) : clip;
  for (const auto& child : object.children())
    Visit(*child, index, own, clipped || clipsChildren, childClip, canvas);
}

// Returns the topmost hit among the nodes before `below`, or -1. The size of nodes_ starts the
// search at the top; an earlier hit finds what lies under it, so after node 3 the search goes on
// at node 2.
int UiSystem::HitNode(const glm::vec2& screen, int below) const {
  for (int i = std::min(below, static_cast<int>(nodes_.size())) - 1; i >= 0; --i) {
    const Node& n = nodes_[i];
    if (!n.object->activeInHierarchy()) continue;
    const glm::vec2 p = n.canvas->ScreenToCanvas(screen);
    if ((n.clipped && !n.clip.Contains(p)) || !n.rect.Contains(p)) continue;
    for (uint32_t e = n.firstElement; e < n.firstElement + n.elementCount; ++e)
      if (elements_[e]->CatchesPointer() && elements_[e]->isActiveAndEnabled()) return i;
  }
  return -1;
}

GameObject* UiSystem::Raycast(const glm::vec2& screenPosition) const {
  const int hit = HitNode(screenPosition, static_cast<int>(nodes_.size()));
  return hit >= 0 ? nodes_[hit].object : nullptr;
}

// A press belongs to the UI by where it began: dragged off a button onto the scene it still
// counts, up to and including the release. Otherwise the current position decides.
bool UiSystem::IsPointerOverUI(const Pointer& pointer) const {
  if ((pointer.held || pointer.released) && pointers_[pointer.id].pressedOverUi) return true;
  return IsPointerOverUI(pointer.position);
}

std::optional<glm::vec2> UiSystem::ScreenPositionOf(const GameObject& object) const {
  for (const Node& n : nodes_) {
    if (n.object != &object) continue;
    if (!object.activeInHierarchy() || (n.clipped && !n.clip.Contains(n.rect.center()))) return std::nullopt;
    return n.canvas->CanvasToScreen(n.rect.center());
  }
  return std::nullopt;
}

std::vector<UiSystem::Shown> UiSystem::ShownObjects() const {
  std::vector<Shown> shown;
  for (const Node& n : nodes_) {
    if (n.elementCount == 0 || !n.object->activeInHierarchy()) continue;
    const UiRect onCanvas = n.rect.Intersect(UiRect{glm::vec2(0.0f), n.canvas->size()});
    if (onCanvas.empty() || (n.clipped && !n.rect.Overlaps(n.clip))) continue;
    bool catches = false;
    for (uint32_t e = n.firstElement; e < n.firstElement + n.elementCount; ++e)
      catches = catches || (elements_[e]->isActiveAndEnabled() && elements_[e]->CatchesPointer());
    const UiElement* handler = catches ? HandlerFor(n.object) : nullptr;
    const auto* button = dynamic_cast<const Button*>(handler);
    // The last value tells whether a press here can do something: a graphic must catch the
    // pointer, and the nearest handler must not be a button with `interactable` off.
    shown.push_back({n.object, n.canvas, n.rect, handler && (!button || button->interactable)});
  }
  return shown;
}

// The nearest handler wins, starting with the object itself, so a press on a button's label goes
// to the button.
UiElement* UiSystem::HandlerFor(GameObject* object) const {
  for (; object; object = object->parent())
    for (const auto& c : object->components())
      if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->HandlesPointer() && e->isActiveAndEnabled()) return e;
  return nullptr;
}

UiElement* UiSystem::DragTakerAbove(UiElement& element) {
  for (GameObject* object = element.gameObject().parent(); object; object = object->parent())
    for (const auto& c : object->components())
      if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->WantsDrag() && e->isActiveAndEnabled()) return e;
  return nullptr;
}

// Converts window pixels to the receiver's canvas units. At scale 2, a pointer at (300, 200) is at
// (150, 100); with r.last at (140, 100) the delta is (10, 0). The caller moves r.last on
// afterwards.
PointerEventData UiSystem::Event(const PointerState& s, const Receiver& r, int id, const glm::vec2& screen) const {
  PointerEventData e;
  e.pointerId = id;
  e.position = screen / r.scale;
  e.pressPosition = s.pressScreen / r.scale;
  e.delta = e.position - r.last;
  e.screenPosition = screen;
  return e;
}

void UiSystem::PointerDown(int id, const glm::vec2& screen) {
  if (layoutDirty_) LayOut();
  PointerState& s = pointers_[id];
  s.count = 0;
  s.dragging = false;
  s.pressScreen = screen;
  int hit = HitNode(screen, static_cast<int>(nodes_.size()));
  // Set even when no handler is found, so a press on a plain panel still counts as over the UI.
  s.pressedOverUi = hit >= 0;
  // The topmost handler takes the press; one that passes presses through shares it with the next below.
  while (hit >= 0 && s.count < kMaxReceivers) {
    UiElement* handler = HandlerFor(nodes_[hit].object);
    // A graphic without a handler stops the press; nothing beneath it hears of it.
    if (!handler) break;
    // Several graphics may lead to one handler, such as a label and the picture behind it; it gets
    // the press once.
    const bool known = std::any_of(s.receivers.begin(), s.receivers.begin() + s.count,
                                   [&](const Receiver& r) { return r.element == handler; });
    const float scale = nodes_[hit].canvas->scaleFactor();
    if (!known) s.receivers[s.count++] = {handler, scale, screen / scale};
    if (!handler->passThrough) break;
    hit = HitNode(screen, hit);
  }
  // A press that does not reach the focused field ends its editing. This comes before the
  // OnPointerDown calls, so a focus taken in one of them is kept.
  if (focused_ && std::none_of(s.receivers.begin(), s.receivers.begin() + s.count,
                               [&](const Receiver& r) { return r.element == focused_; }))
    Focus(nullptr);
  if (id != Input::kMousePointer) UpdateHover(id, screen);
  for (int i = 0; i < s.count; ++i) s.receivers[i].element->OnPointerDown(Event(s, s.receivers[i], id, screen));
  layoutDirty_ = layoutDirty_ || s.count > 0;
}

void UiSystem::PointerMove(int id, const glm::vec2& screen) {
  PointerState& s = pointers_[id];
  if (id == Input::kMousePointer || s.count > 0) UpdateHover(id, screen);
  if (s.count == 0) return;
  // Measured in canvas units: 30 pixels at a scale of 2 count as 15. `dragging` stays set until
  // the release, so a takeover is decided once per press.
  if (!s.dragging && glm::distance(screen, s.pressScreen) / s.receivers[0].scale > kDragThreshold) {
    s.dragging = true;
    for (int i = 0; i < s.count; ++i) {
      Receiver& r = s.receivers[i];
      if (r.element->WantsDrag()) continue;
      UiElement* taker = DragTakerAbove(*r.element);
      if (!taker || std::any_of(s.receivers.begin(), s.receivers.begin() + s.count,
                                [&](const Receiver& o) { return o.element == taker; }))
        continue;
      PointerEventData cancel = Event(s, r, id, screen);
      cancel.cancelled = true;
      r.element->OnPointerUp(cancel);
      // The taker starts from the press position, not the current one. Pressed at y = 100 and now
      // at y = 130 with scale 1, it hears a press at 100 and then, in the loop below, a drag with
      // a delta of 30, so no movement is lost.
      r = {taker, r.scale, s.pressScreen / r.scale};
      taker->OnPointerDown(Event(s, r, id, s.pressScreen));
    }
  }
  for (int i = 0; i < s.count; ++i) {
    Receiver& r = s.receivers[i];
    const PointerEventData e = Event(s, r, id, screen);
    r.last = e.position;
    if (r.element->isActiveAndEnabled()) r.element->OnDrag(e);
  }
}

// Leaves pressedOverUi as it is, because IsPointerOverUI still reads it for a released pointer.
void UiSystem::PointerUp(int id, const glm::vec2& screen) {
  PointerState& s = pointers_[id];
  const int count = s.count;
  s.count = 0;
  s.dragging = false;
  for (int i = 0; i < count; ++i)
    if (s.receivers[i].element->isActiveAndEnabled()) s.receivers[i].element->OnPointerUp(Event(s, s.receivers[i], id, screen));
  if (id != Input::kMousePointer && s.hovered) {
    PointerEventData e;
    e.pointerId = id;
    e.screenPosition = screen;
    e.position = screen / s.hoveredScale;
    if (s.hovered->isActiveAndEnabled()) s.hovered->OnPointerExit(e);
    s.hovered = nullptr;
  }
  layoutDirty_ = layoutDirty_ || count > 0;
}

// Follows the handler under the pointer, not the graphic, so moving from a button's label to its
// background causes no exit and enter. The exit is sent first, in the scale of the old widget's
// canvas, which may differ from the new one's.
void UiSystem::UpdateHover(int id, const glm::vec2& screen) {
  PointerState& s = pointers_[id];
  const int hit = HitNode(screen, static_cast<int>(nodes_.size()));
  UiElement* now = hit >= 0 ? HandlerFor(nodes_[hit].object) : nullptr;
  if (now == s.hovered) return;
  PointerEventData e;
  e.pointerId = id;
  e.screenPosition = screen;
  if (s.hovered && s.hovered->isActiveAndEnabled()) {
    e.position = screen / s.hoveredScale;
    s.hovered->OnPointerExit(e);
  }
  s.hovered = now;
  if (now) {
    s.hoveredScale = nodes_[hit].canvas->scaleFactor();
    e.position = screen / s.hoveredScale;
    now->OnPointerEnter(e);
  }
}

// Receivers that are still active move down over the dropped ones: with A hidden and B active, B
// takes slot 0 and the count becomes 1.
void UiSystem::CancelInactiveReceivers() {
  for (size_t id = 0; id < pointers_.size(); ++id) {
    PointerState& s = pointers_[id];
    int kept = 0;
    for (int i = 0; i < s.count; ++i) {
      Receiver& r = s.receivers[i];
      if (r.element->isActiveAndEnabled()) {
        s.receivers[kept++] = r;
        continue;
      }
      // A widget hidden mid-press hears the end of it, so nothing stays pressed.
      PointerEventData e;
      e.pointerId = static_cast<int>(id);
      e.position = e.pressPosition = r.last;
      e.cancelled = true;
      r.element->OnPointerUp(e);
    }
    s.count = kept;
  }
}

void UiSystem::ProcessInput(Input& input) {
  input_ = &input;
  // Without a drawing since the last input (headless), the game may have moved anything meanwhile.
  if (!drawnLayout_ || layoutDirty_) LayOut();
  drawnLayout_ = false;
  CancelInactiveReceivers();
  for (const PointerInput& p : input.pointerInputs()) {
    if (p.pointerId < 0 || p.pointerId >= Input::kMaxPointers) continue;
    switch (p.type) {
      case PointerInput::Type::Down: PointerDown(p.pointerId, p.position); break;
      case PointerInput::Type::Move: PointerMove(p.pointerId, p.position); break;
      case PointerInput::Type::Up: PointerUp(p.pointerId, p.position); break;
    }
  }
  if (input.scrollWheel() != 0.0f) {
    if (layoutDirty_) LayOut();
    // The wheel goes to the topmost object under the mouse and then up its parents until an
    // element uses it, so a list scrolls while the mouse is over one of its rows.
    for (GameObject* o = Raycast(input.pointer(Input::kMousePointer).position); o; o = o->parent()) {
      bool used = false;
      for (const auto& c : o->components())
        if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->isActiveAndEnabled() && e->OnScroll(input.scrollWheel())) {
          used = true;
          break;
        }
      if (used) break;
    }
  }
  if (focused_ && !focused_->isActiveAndEnabled()) Focus(nullptr);
  if (focused_) focused_->HandleTyping(input);
  if (focused_) {
    const Canvas* canvas = focused_->canvas();
    const UiRect area = focused_->rect().Scaled(canvas ? canvas->scaleFactor() : 1.0f);
    input.SetTextEntry(true, glm::vec4(area.min, area.size()));
  } else {
    input.SetTextEntry(false);
  }
}

void UiSystem::Focus(InputField* field) {
  if (focused_ == field) return;
  // focused_ changes before the callbacks, so a nested call for the same field returns at once.
  // The old field finishes before the new one starts.
  InputField* previous = focused_;
  focused_ = field;
  if (previous) previous->FinishEdit();
  if (field) field->StartEdit();
}

void UiSystem::BuildDrawList(UiBatch& batch) {
  for (const Node& n : nodes_) {
    if (!n.object->activeInHierarchy() || (n.clipped && !n.rect.Overlaps(n.clip))) continue;
    // The scale must be set before the clip, which is given in this canvas's units while the batch
    // clips in pixels.
    batch.SetScale(n.canvas->scaleFactor());
    batch.SetClip(n.clipped ? &n.clip : nullptr);
    for (uint32_t e = n.firstElement; e < n.firstElement + n.elementCount; ++e)
      if (elements_[e]->isActiveAndEnabled()) elements_[e]->Draw(batch);
  }
}

// Drops the element without sending it a release, an exit or an end of editing, since it is being
// destroyed.
void UiSystem::Forget(const UiElement* element) {
  for (PointerState& s : pointers_) {
    s.count = static_cast<int>(std::remove_if(s.receivers.begin(), s.receivers.begin() + s.count,
                                              [&](const Receiver& r) { return r.element == element; }) -
                               s.receivers.begin());
    if (s.hovered == element) s.hovered = nullptr;
  }
  if (focused_ == element) focused_ = nullptr;
}

// The list is cleared for any component, not just UI ones. layoutDirty_ then makes the next
// ProcessInput or press build it again.
void UiSystem::OnComponentDestroyed(Component& component) {
  if (auto* canvas = dynamic_cast<Canvas*>(&component)) RemoveCanvas(*canvas);
  if (auto* element = dynamic_cast<UiElement*>(&component)) Forget(element);
  // The laid-out tree may point at the object: nothing is hit or drawn until the next layout.
  nodes_.clear();
  elements_.clear();
  layoutDirty_ = true;
}

}  // namespace kt
