#pragma once
// Registers the Stencil game's types under the names scene files use.
void RegisterStencilTypes();
