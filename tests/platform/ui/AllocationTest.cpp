#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "UiFixture.h"
#include "platform/ui/UiBatch.h"

// Counts every allocation of this test program, so a test can tell whether a stretch of work allocated.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kt {
namespace {

// A riding screen's worth of UI: sticks, buttons, labels and a list, with a thumb moving on a stick.
using test::UiTest;

TEST_F(UiTest, AFrameOfTheUiAllocatesNothingOnceWarm) {
  ui::CreateVirtualStick(canvas, "stickPush", Stick::Push, {0, 0}, {0.5f, 1}, {300, 300});
  ScrollList& list = ui::CreateScrollList(canvas, "list", {600, 600});
  for (int i = 0; i < 20; ++i) ui::CreateButton(*list.content, "row" + std::to_string(i), "Kickflip 360");
  ui::CreateText(canvas, "txScore", "12345", 96);
  ui::CreateButton(canvas, "btnMenu", "MENU").rectTransform().Anchor({1, 1}, {-20, -20}, {240, 120});
  ui::CreateText(canvas, "txTrick", "スタミナ 能量").rectTransform().Anchor({0, 1}, {20, -20}, {600, 100});
  Resize({1280, 720});
  UiBatch batch;
  const auto frame = [&](int i) {
    input.OnPointerMove(1, Px({300 + static_cast<float>(i % 50), 300}));
    ui.ProcessInput(input);
    scene.Tick(1.0f / 60.0f);
    ui.LayOut();
    batch.Begin({1280, 720});
    ui.BuildDrawList(batch);
    scene.EndFrame();
    input.BeginFrame();
  };
  input.OnPointerDown(1, Px({300, 300}));
  for (int i = 0; i < 60; ++i) frame(i);
  const long before = allocations.load();
  for (int i = 0; i < 120; ++i) frame(i);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_GT(batch.vertices().size(), 0u);
}

}  // namespace
}  // namespace kt
