#pragma once
// Registers the Manicure types for scene files ("ManicureGame.Game",
// "ManicureGame.NailItem", "ManicureGame.NailPartsHandler",
// "ManicureGame.NailPart", "ManicureGame.NailPainter",
// "ManicureGame.DrawCanvas", "ManicureGame.PaintLayer"). Call after RegisterPlayTypes.
void RegisterManicureTypes();
