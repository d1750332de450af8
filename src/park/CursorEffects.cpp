/*
 * Animates the selection's cursor objects. Each class reads its starting state in Awake and
 * advances it in Update; the blink moves by frames, the spin by elapsed time.
 */
#include "park/CursorEffects.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace {
constexpr float kBlinkStep = 0.01f;
constexpr float kBlinkLow = 0.01f, kBlinkHigh = 0.8f;
constexpr float kSpinDegreesPerSecond = 100.0f;
}  // namespace

void BlinkCursor::Awake() {
  if (const auto* renderer = GetComponent<kt::MeshRenderer>(); renderer && !renderer->materials.empty())
    myMat = renderer->materials[0];
}

void BlinkCursor::Update() {
  float step;
  // Past either limit the direction is forced; between them isup carries it on, so alp overshoots
  // a limit by about one step before turning.
  if (alp < kBlinkLow) {
    isup = true;
    step = kBlinkStep;
  } else if (alp > kBlinkHigh) {
    isup = false;
    step = -kBlinkStep;
  } else {
    step = isup ? kBlinkStep : -kBlinkStep;
  }
  alp += step;
  if (myMat) myMat->color = glm::vec4(1.0f, 1.0f, 1.0f, alp);
}

void Rotate::Awake() { angle = transform().localEulerAngles(); }

void Rotate::Update() {
  angle.y += kSpinDegreesPerSecond * scene().time().deltaTime;
  transform().SetLocalEulerAngles(angle);
}
