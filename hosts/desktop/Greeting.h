/// A one-screen application that shows that window, mouse and keyboard work: it asks for a name and greets it.
#pragma once

#include "engine/scene/Application.h"

class Greeting final : public Application {
public:
    bool onLaunched() override;
    void onBackground() override {}
    void onForeground() override {}
};
