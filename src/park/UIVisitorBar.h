#pragma once
#include <functional>

#include "platform/scene/Link.h"

namespace kt {
class Button;
class Image;
class Text;
}  // namespace kt
struct VisitorInfo;

// One row of the visitor list: the visitor's face, name, the time of the visit and the EX it brought.
class UIVisitorBar : public kt::Behaviour<UIVisitorBar> {
 public:
  kt::Link<kt::Image> imgFace{this, "imgFace"};
  kt::Link<kt::Text> txName{this, "txName"};
  kt::Link<kt::Text> txTime{this, "txTime"};
  kt::Link<kt::Text> txEx{this, "txEx"};
  kt::Link<kt::Button> btnThis{this, "btnThis"};
  std::function<void()> TapAction;

  void SetInfo(const VisitorInfo& vi);

 private:
  bool bound_ = false;
};
