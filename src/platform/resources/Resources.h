#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace kt {

// Assets by resource path ("Prefab/chara/person_man_t0p0", "Texture/jib/floor_03", "Sounds/ollie").
// Content registers generators, for one path or for every path under a prefix; an asset is generated on its
// first load and kept, so start-up pays only for what the first frame needs.
class Resources {
 public:
  template <class T>
  using Generator = std::function<std::shared_ptr<T>(const std::string& path)>;

  template <class T>
  static void Register(const std::string& path, Generator<T> generator) {
    Registry()[Key{typeid(T), path, false}] = Erase<T>(std::move(generator));
  }
  // Serves every path that starts with `prefix` and has no exact registration; the longest prefix wins.
  template <class T>
  static void RegisterPrefix(const std::string& prefix, Generator<T> generator) {
    Registry()[Key{typeid(T), prefix, true}] = Erase<T>(std::move(generator));
  }

  // The asset at `path`, or null when nothing of type T is registered there (or its generator gives none).
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
  }

  static bool Exists(std::type_index type, const std::string& path);
  // Forgets the generated assets (generators stay registered).
  static void Unload();

 private:
  struct Key {
    std::type_index type;
    std::string path;
    bool prefix;
    bool operator<(const Key& o) const {
      if (type != o.type) return type < o.type;
      if (prefix != o.prefix) return prefix < o.prefix;
      return path < o.path;
    }
  };
  using ErasedGenerator = std::function<std::shared_ptr<void>(const std::string&)>;

  template <class T>
  static ErasedGenerator Erase(Generator<T> generator) {
    return [g = std::move(generator)](const std::string& path) -> std::shared_ptr<void> {
      std::shared_ptr<T> asset = g(path);
      // An asset with a name field that its generator left empty is named after its path's last part
      // ("Texture/jib/floor_03" gives "floor_03"), as the game reads ground numbers from texture names.
      if constexpr (requires { asset->name = std::string(); })
        if (asset && asset->name.empty()) asset->name = path.substr(path.rfind('/') + 1);
      return asset;
    };
  }
  static std::map<Key, ErasedGenerator>& Registry();
  static const ErasedGenerator* FindGenerator(std::type_index type, const std::string& path);
  static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
};

}  // namespace kt
