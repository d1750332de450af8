#pragma once
#include <cstdint>

namespace kt {

// GL objects of an uploaded mesh or texture. They are released only while the context lives; after the
// window closes the driver has already freed them.
struct GpuMesh {
  unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
  uint64_t version = 0;
  ~GpuMesh();
};

struct GpuTexture {
  unsigned id = 0;
  uint64_t version = 0;
  ~GpuTexture();
};

void SetGlContextAlive(bool alive);
bool GlContextAlive();

}  // namespace kt
