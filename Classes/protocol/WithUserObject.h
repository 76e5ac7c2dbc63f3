#pragma once

#include "engine/core/Object.h"

/// Lets a sender attach something, usually the touched tab, by which it knows the reply as its own. Nothing is sent.
class WithUserObject {
public:
    Object* getUserObject() const { return m_userObject; }
    /// The object is held, since its screen may close before the reply comes.
    void setUserObject(Object* object) { m_userObject = object; }

private:
    Ref<Object> m_userObject;
};
