#pragma once
// The declaration of FieldIO alone, for headers that specialise it for their
// own field types and define the members in their .cpp (bound_event.h). The
// readers of every other kind of field are in field_io.h, which needs the
// whole JSON library.
#include <nlohmann/json_fwd.hpp>

namespace engine {

struct ReadContext;
struct CloneContext;

// How a field of type M is read from a scene file (Read) and copied when its
// object is cloned (Copy).
template <class M, class Enable = void>
struct FieldIO;

}  // namespace engine
