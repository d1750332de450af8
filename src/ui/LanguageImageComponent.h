#pragma once
#include <memory>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/shell/LanguageManager.h"
#include "platform/shell/Shell.h"

namespace kt {
class Image;
}

// Swaps an image for the interface language: the Chinese picture in Chinese, the English one otherwise.
class LanguageImageComponent : public kt::Behaviour<LanguageImageComponent> {
 public:
  kt::Image* mImage = nullptr;  // the image on the same object when unset
  std::shared_ptr<kt::Texture> ChineseSprite;
  std::shared_ptr<kt::Texture> EnglishSprite;

  void ChangLanguage(kt::LanguageManager::Language language);

  void Start() override { ChangLanguage(kt::ShellOf(*this).language.mLanguage()); }
};
