#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

namespace kinetra {

class Device {
public:
    virtual ~Device() = default;

    virtual QString appVersion() const = 0;

    /// The two letters of the device's region, or the empty text if it names none.
    virtual QString regionCode() const = 0;

    /// Two presses within this time are one double click.
    virtual std::chrono::milliseconds doubleClickInterval() const = 0;

    /// Opens the page in the browser.
    virtual void openLink(const QUrl& link) = 0;
};

} // namespace kinetra
