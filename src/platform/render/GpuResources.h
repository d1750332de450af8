#pragma once
#include <cstdint>
#include <string>

namespace kt {

// GL objects of an uploaded mesh or texture. They are released only while the context lives; after the
// window closes the driver has already freed them.
struct GpuMesh {
  unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
  uint64_t version = 0;
  float minAlpha = 1.0f;  // of the vertex colours: below the alpha test's limit, the mesh has holes
  ~GpuMesh();
};

struct GpuTexture {
  unsigned id = 0;
  uint64_t version = 0;
  float minAlpha = 1.0f;  // of the texels, as for GpuMesh
  ~GpuTexture();
};

void SetGlContextAlive(bool alive);
bool GlContextAlive();

struct Texture;
// Helpers shared by the 3D and the UI renderer; both need a current GL context.
// Uploads the texture's pixels when they changed since its last upload.
void UploadTexture(Texture& texture);
// Compiles and links a program (the sources without their #version line); errors go to the log.
unsigned LinkShaderProgram(const std::string& vertex, const std::string& fragment);
// True once any program failed to compile or link: the game cannot draw what it should and stops.
bool ShadersFailed();

}  // namespace kt
