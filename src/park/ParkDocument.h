#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "park/Jib.h"

// One entry of the park document, keys "a" ... "i" in this order.
struct JJ {
  int32_t a = 0;   // type id
  int32_t b = 0;   // deploy id
  std::string c;   // position, a vector string
  std::string d;   // Euler angles in degrees
  std::string e;   // local scale
  int32_t f = 0;   // idMatBank
  int32_t g = 0;   // idMatEdge
  int32_t h = 0;   // idMatRail
  int32_t i = 0;   // idMatContainer

  static JJ FromJib(const Jib& jib);
};

// The park document: {"idmg":<ground texture number>,"parkInfo":[<entries>]}, compact UTF-8 JSON.
struct JibListForJson {
  int32_t idmg = 0;
  std::vector<JJ> parkInfo;

  std::string ToJson() const;
};

// What reading a park document gave: every sound entry up to the point where the text stops being a park
// document. `error` says what was wrong and where; it is empty for a sound document.
struct ParkDocumentReading {
  JibListForJson document;
  std::string error;

  bool ok() const { return error.empty(); }
};

// How far from the park's middle a jib may stand, and how far it may be scaled (either way, mirrored too):
// far beyond what the editor or a first park makes, well within what the physics handles.
inline constexpr float kJibMaxReach = 1000.0f;
inline constexpr float kJibMaxScale = 100.0f;

// Reads a park document; keys it does not know are skipped. A faulty entry is skipped alone: one without
// whole-number type and deploy ids (0-999, type ids from the jib catalogue), with a vector string that does
// not hold three finite numbers, placed farther than kJibMaxReach or scaled beyond kJibMaxScale along an
// axis, or with a material id that is not a whole number. The reading ends where
// the text stops being JSON, nests deeper than five levels, or has an "idmg" that is not a whole number.
ParkDocumentReading ReadParkDocument(const std::string& text);
