#pragma once
// The packaged scene index: the only names that can be loaded as scenes.
// A name that is not in the index is refused, so a name from outside (the
// network, a console line) never becomes a file path.
// File: <content>/Scenes/index.json = {"scenes": ["Boot", "LegSpin_1", ...]};
// scene N is read from <content>/Scenes/N.json.
#include <string>
#include <vector>

namespace engine {

class SceneIndex {
 public:
  // The index of the package folder set with SetPackageRoot.
  static const SceneIndex& Packaged();
  // Reads <root>/Scenes/index.json; an unreadable index gives an empty one
  // (and an error line), so nothing can be loaded.
  static void SetPackageRoot(const std::string& root);
  static const std::string& PackageRoot();

  bool Contains(const std::string& name) const;
  const std::vector<std::string>& Names() const { return names_; }
  // The file of a scene in the index; empty when the name is not listed.
  std::string PathOf(const std::string& name) const;

  // Builds an index from a list (tests).
  static SceneIndex FromNames(std::string root, std::vector<std::string> names);

 private:
  std::string root_;
  std::vector<std::string> names_;
};

}  // namespace engine
