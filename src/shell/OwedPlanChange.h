#pragma once

#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace kinetra {

/// Whether a change of the daily exercises has been paid for and not yet made. The save file has no field for
/// it, so it is kept with the preferences.
class OwedPlanChange {
public:
    explicit OwedPlanChange(const Platform& platform) : m_preferences(platform.preferences) {}

    bool isOwed() const { return !m_preferences.get(key).isEmpty(); }
    void set(bool owed) const
    {
        if (owed != isOwed())
            m_preferences.set(key, owed ? "true" : "");
    }

private:
    static constexpr auto key = "PlanChangeOwed";

    KeyValueStore& m_preferences;
};

} // namespace kinetra
