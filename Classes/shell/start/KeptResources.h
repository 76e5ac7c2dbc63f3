#pragma once

#include "yk/ui/YkResource.h"

#include <vector>

/// The sheets, sounds and images that are loaded before the login and stay for good, so that no screen has to declare
/// them. Each is listed once. The definition tables must be loaded, since they name many of the images.
std::vector<Ref<YkResource>> keptResources();
