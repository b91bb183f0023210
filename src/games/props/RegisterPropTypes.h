#pragma once
// Registers the shared level props for scene files: "MovingObject",
// "CameraCrop", "CorrectEventCatcher",
// "ParticleSystemLifeCheck", "Platform", "DeadZone".
void RegisterPropTypes();
