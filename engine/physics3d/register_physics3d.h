#pragma once
// Registers the 3D physics component types for scene files. Call once at start-up.
//
// Type names are the engine namespace and the class, as for every type:
// "engine.Rigidbody", "engine.BoxCollider", "engine.SphereCollider",
// "engine.CapsuleCollider", "engine.MeshCollider". Fields are the members'
// names; constraints are read by name ("FreezeRotation") or by value.
namespace engine {

void RegisterPhysics3DTypes();

}  // namespace engine
