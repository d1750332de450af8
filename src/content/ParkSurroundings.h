#pragma once
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

// The neighbourhood round a park whose edge is the square |x| = |z| = `edgeHalfSize`: a fence on the edge
// wall, a pavement, grass out to the haze, trees, low buildings and a skyline behind them. Meshes in vertex
// colours for one material, in twelve pieces (three along each side) so that what is behind the view is
// left out; it stands only outside the edge and has no colliders, so it never changes a ride.
// `wallHeight` is the height of the wall the fence stands on.
std::vector<std::shared_ptr<kt::Mesh>> BuildParkSurroundings(float edgeHalfSize, float wallHeight);

// How far past the edge the park's own ground runs on as a pavement before the grass begins.
inline constexpr float kPavementWidth = 12.0f;
