#pragma once
// Registers the DrawAround types for scene files: "DrawAround.Game",
// "DrawAround.DrawPen", the shapes "DrawAround.DrawLine", "DrawAround.DrawCircle",
// "DrawAround.DrawCurve" and the obstacles "DrawAround.DrawMoveObstacle",
// "DrawAround.DrawRotateObstacle", "DrawAround.DrawScaleObstacle". Call after
// RegisterPlayTypes.
void RegisterDrawAroundTypes();
