#pragma once
#include <array>

namespace kt {
class SkinnedPart;
}

// The skinned parts of one rider: its body and the parts bound to the body's bones. Each rider's
// appearance (SkaterEdit) owns its registry; the statics find the preview rider's.
class SKINS {
 public:
  kt::SkinnedPart* PersonBody = nullptr;
  kt::SkinnedPart* Heads = nullptr;
  kt::SkinnedPart* Tops = nullptr;
  kt::SkinnedPart* Pants = nullptr;
  kt::SkinnedPart* Shoes = nullptr;
  kt::SkinnedPart* Decks = nullptr;

  // The preview rider's registry (null while there is none).
  static SKINS* instanceUI();
  static void SetInstanceUI(SKINS* skins);

  // Binds `part` to the body's bones.
  void SetParts(kt::SkinnedPart* part) const;
  void SetHeads(kt::SkinnedPart* part);
  void SetTops(kt::SkinnedPart* part);
  void SetPants(kt::SkinnedPart* part);
  void SetShoes(kt::SkinnedPart* part);
  // Takes the deck of the body model (its child "skateboard").
  void SetDecks();
  // Forgets every part (a new body model or a new rider).
  void Clear() { *this = SKINS(); }
};
