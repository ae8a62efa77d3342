#include "server/Names.h"

#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace kinetra::server {

namespace {

[[noreturn]] void failIn(const char* step, UErrorCode status)
{
    throw std::runtime_error(std::string(step) + ": " + u_errorName(status));
}

/// ICU lets many threads use one checker at once, as long as nobody changes it.
const USpoofChecker* spoofChecker()
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), &uspoof_close);
        if (U_FAILURE(status))
            failIn("uspoof_open", status);
        return opened;
    }();
    return checker.get();
}

QString skeletonOf(const QString& text)
{
    // A name is short, so its length fits, and most skeletons are no longer than their text.
    const auto length = static_cast<int32_t>(text.size());
    QString skeleton(length, Qt::Uninitialized);
    const auto fill = [&](UErrorCode& status) {
        return uspoof_getSkeleton(spoofChecker(), 0, reinterpret_cast<const char16_t*>(text.constData()),
                                  length, reinterpret_cast<char16_t*>(skeleton.data()),
                                  static_cast<int32_t>(skeleton.size()), &status);
    };
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = fill(status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        skeleton.resize(needed);
        status = U_ZERO_ERROR;
        needed = fill(status);
    }
    if (U_FAILURE(status))
        failIn("uspoof_getSkeleton", status);
    skeleton.resize(needed);
    return skeleton;
}

} // namespace

QString nameKey(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded().trimmed();
}

QString lookalikeKey(const QString& name)
{
    // Folding the case comes between two skeletons: first, so that a capital I reads as an l, and a capital
    // Cyrillic A as an A; then, so that "ANONYMOUS" meets the rn that the skeleton makes of a small m.
    return skeletonOf(skeletonOf(name.simplified()).toCaseFolded());
}

} // namespace kinetra::server
