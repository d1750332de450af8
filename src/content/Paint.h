#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Texture.h"

// Procedural textures: a colour at texture coordinates u, v in [0, 1) (v 0 is the texture's first row).
using Pattern = std::function<glm::vec3(float u, float v)>;
std::shared_ptr<kt::Texture> Paint(const Pattern& pattern, int size = 256);
