#pragma once

#include "core/Result.h"

#include <QString>

#include <functional>

namespace kinetra {

/// A provider of rewarded adverts. An error is the provider's name and message for it.
class AdvertService {
public:
    enum class Completion { Skipped, Completed, Undetermined };
    using Loaded = Result<Done, QString>;
    using Shown = Result<Completion, QString>;

    virtual ~AdvertService() = default;

    virtual bool isInitialised() const = 0;
    virtual void initialise(const QString& gameId) = 0;

    /// Each callback runs once, on the calling thread.
    virtual void load(const QString& unit, std::function<void(Loaded)> onLoaded) = 0;
    virtual void show(const QString& unit, std::function<void(Shown)> onShown) = 0;
};

} // namespace kinetra
