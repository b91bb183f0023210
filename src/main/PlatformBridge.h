#pragma once
// Connects the window's events to the engine: the mouse becomes touch 0,
// keys get names for the input queries, focus and minimising become the
// application focus and pause hooks, closing the window ends the run.
namespace drawgame {
void ConnectPlatformEvents();
}
