#pragma once
// Registers the 2D physics component types for scene files, and the loader
// of 2D physics material files. Call once at start-up.
//
// Type names are the engine namespace and the class, as for every type:
// "engine.Rigidbody2D", "engine.BoxCollider2D", "engine.CircleCollider2D",
// "engine.EdgeCollider2D". Fields are the members' names; enums are read by
// name ("Kinematic", "FreezeRotation") or by value.
namespace engine {

void RegisterPhysics2DTypes();

}  // namespace engine
