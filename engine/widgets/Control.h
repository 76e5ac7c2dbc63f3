#pragma once
/// The base of widgets that hold a value which the player changes.

#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

#include <vector>

class Control : public Node {
public:
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// Selected means that a finger is on it.
    void setSelected(bool selected) { m_selected = selected; }
    bool isSelected() const { return m_selected; }

    void addValueChangedCallback(Callback<Control> callback) { m_callbacks.push_back(std::move(callback)); }

protected:
    void sendValueChanged() {
        for (const Callback<Control>& callback : std::vector(m_callbacks)) callback(this);
    }

private:
    std::vector<Callback<Control>> m_callbacks;
    bool m_enabled = true;
    bool m_selected = false;
};
