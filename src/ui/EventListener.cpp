#include "ui/EventListener.h"

#include "engine/core/type_registry.h"

void RegisterGameUITypes() { engine::RegisterComponent<EventListener>("EventListener"); }
