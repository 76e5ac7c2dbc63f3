/// What a host runs: the program's side of launching and of leaving and regaining the screen.
#pragma once

class Application {
public:
    virtual ~Application() = default;

    /// The window's size is known; show the first scene. False ends the program.
    virtual bool onLaunched() = 0;
    /// No frame runs from this call until `onForeground`.
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};
