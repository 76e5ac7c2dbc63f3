#include "engine/core/Object.h"

#include "engine/core/Log.h"

#include <thread>
#include <vector>

namespace {

std::atomic<int> s_liveObjects{0};
std::atomic<std::thread::id> s_mainThread{std::this_thread::get_id()};

/// Never destroyed, so that the end of the process runs no destructor of a screen.
std::vector<Ref<const Object>>& keptForFrame() {
    static auto* objects = new std::vector<Ref<const Object>>;
    return *objects;
}

} // namespace

Object::Object() {
    s_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    s_liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::release() const {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void Object::keepForFrame() const {
    if (verify(isMainThread(), "only the main thread has frames")) {
        keptForFrame().emplace_back(this);
    } else {
        retain(); // a leak is better than the caller's dangling pointer
    }
}

void Object::endFrame() {
    // A destructor may keep further objects, so the list can grow while it is emptied.
    auto& objects = keptForFrame();
    for (size_t i = 0; i < objects.size(); ++i) {
        const Ref<const Object> last = std::move(objects[i]);
    }
    objects.clear();
}

int Object::liveCount() {
    return s_liveObjects.load(std::memory_order_relaxed);
}

void becomeMainThread() {
    s_mainThread = std::this_thread::get_id();
}

bool isMainThread() {
    return s_mainThread.load() == std::this_thread::get_id();
}
