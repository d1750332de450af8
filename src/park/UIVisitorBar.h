#pragma once
#include <functional>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace kt {
class Button;
class Image;
class Text;
}  // namespace kt
struct VisitorInfo;

// One row of the visitor list: the visitor's face, name, the time of the visit and the EX it brought.
class UIVisitorBar : public kt::Behaviour<UIVisitorBar> {
 public:
  kt::Image* imgFace = nullptr;
  kt::Text* txName = nullptr;
  kt::Text* txTime = nullptr;
  kt::Text* txEx = nullptr;
  kt::Button* btnThis = nullptr;
  std::function<void()> TapAction;

  void SetInfo(const VisitorInfo& vi);
  void RemapReferences(const kt::CloneMap& map) override {
    imgFace = map.Remap(imgFace);
    txName = map.Remap(txName);
    txTime = map.Remap(txTime);
    txEx = map.Remap(txEx);
    btnThis = map.Remap(btnThis);
  }

 private:
  bool bound_ = false;
};
