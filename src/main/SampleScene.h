#pragma once
// The small sample scene the program runs until the real start-up exists:
// a spinning object, a reporter that prints progress, a touch tracer.
namespace drawgame {
void RegisterSampleTypes();
}
