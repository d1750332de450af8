/*
 * Finds or makes assets from two static maps: generators by type, path and prefix flag, and
 * finished assets by type and path. A load tries the cache first, then an exact generator, then
 * the longest matching prefix. The type is part of both keys, so one path can serve several asset
 * types.
 */
#include "platform/resources/Resources.h"

namespace kt {
namespace {
struct CacheKey {
  std::type_index type;
  std::string path;
  bool operator<(const CacheKey& o) const { return type != o.type ? type < o.type : path < o.path; }
};
std::map<CacheKey, std::shared_ptr<void>>& Cache() {
  static std::map<CacheKey, std::shared_ptr<void>> cache;
  return cache;
}
}  // namespace

std::map<Resources::Key, Resources::ErasedGenerator>& Resources::Registry() {
  static std::map<Key, ErasedGenerator> registry;
  return registry;
}

const Resources::ErasedGenerator* Resources::FindGenerator(std::type_index type, const std::string& path) {
  auto& registry = Registry();
  if (auto exact = registry.find(Key{type, path, false}); exact != registry.end()) return &exact->second;
  const ErasedGenerator* best = nullptr;
  size_t bestLength = 0;
  for (auto& [key, generator] : registry) {
    // With prefixes "Texture/" and "Texture/jib/", the path "Texture/jib/floor_03" takes the
    // second, 12 characters against 8. An empty prefix matches any path but loses to a longer
    // match.
    if (!key.prefix || key.type != type || key.path.size() < bestLength) continue;
    if (path.compare(0, key.path.size(), key.path) == 0) {
      best = &generator;
      bestLength = key.path.size();
    }
  }
  return best;
}

bool Resources::Exists(std::type_index type, const std::string& path) { return FindGenerator(type, path) != nullptr; }

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
  auto& cache = Cache();
  CacheKey key{type, path};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const ErasedGenerator* generator = FindGenerator(type, path);
  if (!generator) return nullptr;
  std::shared_ptr<void> asset = (*generator)(path);
  // A null result is not kept, so the next load asks the generator again.
  if (asset) cache.emplace(std::move(key), asset);
  return asset;
}

// Assets still held elsewhere live on, but a later load makes a separate object.
void Resources::Unload() { Cache().clear(); }

}  // namespace kt
