#pragma once
// The objects of one loaded scene. Loading another scene destroys every object of the old one,
// except those moved to the world's persistent scene (World::DontDestroyOnLoad).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int index);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  [[nodiscard]] const std::string& Name() const { return m_name; }
  // The build index (0 preloader, 1 game); -1 for the persistent scene and scenes made in code.
  [[nodiscard]] int Index() const { return m_index; }
  // Objects without a parent, in creation order.
  [[nodiscard]] std::vector<GameObject*> Roots() const;
  [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Objects() const {
    return m_objects;
  }

 private:
  friend class World;
  std::string m_name;
  int m_index;
  std::vector<std::unique_ptr<GameObject>> m_objects;
};

}  // namespace engine
