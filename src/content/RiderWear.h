#pragma once
#include "content/RiderLooks.h"

// The wardrobe's part models, modelled on the rider skeleton's bind pose like the rest of the look. Every
// piece is white in its vertices except for shading details: its colours come from the textures the
// dressing puts on its materials.
namespace rider {

// Head items: hair styles 0–5 (one material), caps 6 and 7 in variants 0–4, the knit cap 8 in variants
// 0–2, the hat 9. Headwear has two materials, the hair under it and the headwear: hair first for caps
// and for every headwear of the woman, headwear first for the man's knit cap and hat.
void AddHead(RiderMeshBuilder& b, Sex sex, int item, int variant);

// Tops: 0 the tank top; 1 the shirt in variants 0 (short sleeves), 1 (long), 2 (loose, long); outer layers
// 7 (short-sleeved flannel), 8 (long-sleeved flannel), 9 (hoodie), each 0 and 1 closed and 2 open, the
// hoodie open also in 1, and its variant 2 with the hood up, `snugHood` for the hair styles it fits tight
// over. An open layer shows the shirt under it with a second material.
void AddTop(RiderMeshBuilder& b, Sex sex, int item, int variant, bool snugHood);

// Pants: 0 shorts, 1 slim, 2 straight, 3 baggy cargo.
void AddPantsCut(RiderMeshBuilder& b, Sex sex, int item);

// The slim, low shoes (shoe items 5–9).
void AddThinShoes(RiderMeshBuilder& b);

}  // namespace rider
