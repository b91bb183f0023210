/*
 * Walks from a descendant up to its ancestor, gathering the local placements on the way.
 */
#include "engine/core/relative_placement.h"

#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"

namespace engine {

Mat4 RelativeMatrix(const Transform& descendant, const Transform& ancestor) {
  assert(descendant.IsChildOf(&ancestor));
  Mat4 m(1);
  // Each step up multiplies on the left: for ancestor A, child P and grandchild D, the result is P
  // * D. A's own placement is left out.
  for (const Transform* t = &descendant; t != &ancestor; t = t->parent())
    m = glm::translate(Mat4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
        glm::scale(Mat4(1), t->localScale()) * m;
  return m;
}

Quat RelativeRotation(const Transform& descendant, const Transform& ancestor) {
  assert(descendant.IsChildOf(&ancestor));
  Quat q(1, 0, 0, 0);
  for (const Transform* t = &descendant; t != &ancestor; t = t->parent()) q = t->localRotation() * q;
  return q;
}

}  // namespace engine
