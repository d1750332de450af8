#pragma once
#include <cstddef>
#include <string>

namespace kt {
class SkinnedPart;
}

// Puts the texture at resource path `path` on material `index` of a dressed part. The part gets a
// material of its own first, so riders dressed from the same model keep their own colours. A part
// without that material is left as it is; a missing texture leaves the material plain.
void SetPartTexture(kt::SkinnedPart* part, size_t index, const std::string& path);
// How many materials the part's mesh is drawn with (0 without a part).
size_t PartMaterialCount(const kt::SkinnedPart* part);
