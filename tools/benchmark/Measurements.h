#pragma once

// Each of these measures one thing and prints it beside its aim.
namespace kinetra::benchmark {

/// It reads the peak of this process, so it must run before the others.
void measureMemory();
void measureLaunch();
void measureSceneBuilding();
void measureFrames();
void measureIdling();
void measureHoard();

} // namespace kinetra::benchmark
