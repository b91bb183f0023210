#pragma once
// Registers the CarPath game's types under the names scene files use.
void RegisterCarPathTypes();
