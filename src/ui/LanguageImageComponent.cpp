/*
 * Sets the sprite for the given language, looking up the image when needed; without one, nothing
 * changes.
 */
#include "ui/LanguageImageComponent.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

void LanguageImageComponent::ChangLanguage(kt::LanguageManager::Language language) {
  if (!mImage) mImage = GetComponent<kt::Image>();
  if (mImage) mImage->sprite = language == kt::LanguageManager::Chinese ? ChineseSprite : EnglishSprite;
}
