#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

// Vector strings of the park document: the three components joined by "," without spaces, e.g.
// "6.08,0,23", "55,0,-55", "0,1.001791E-05,0".

// Each component in the general format with at most 7 significant digits: integral values without a
// decimal point, scientific form ("E", sign, two or more exponent digits) below 1E-04 and from 1E+07 up.
std::string vecToStr(const glm::vec3& value);

// Splits at "," and reads the first three parts; further parts are ignored. None when there are fewer than
// three parts or a part is not a finite number in full.
std::optional<glm::vec3> strToVec(const std::string& text);
