/*
 * Answers the Device questions for a desktop machine and holds no state of its own.
 */
#pragma once

#include "platform/Device.h"

namespace kinetra {

class DesktopDevice : public Device {
public:
    QString appVersion() const override;
    QString regionCode() const override;
    std::chrono::milliseconds doubleClickInterval() const override;
    void openLink(const QUrl& link) override;
};

} // namespace kinetra
