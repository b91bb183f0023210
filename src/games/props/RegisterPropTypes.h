#pragma once
// Registers the shared level props for scene files: "MovingObject",
// "TargetUpdater", "CameraCrop", "CorrectEventCatcher",
// "ParticleSystemLifeCheck", "Platform", "DeadZone".
void RegisterPropTypes();
