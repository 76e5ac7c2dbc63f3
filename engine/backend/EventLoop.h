/// Runs an application in a real window, with the mouse as its finger, until it ends or the window is closed.
#pragma once

#include "engine/scene/Application.h"

class Window;

/// Sleeps between frames, and runs none while the window is minimised. False when the application failed to launch.
bool runEventLoop(Window& window, Application& application);
