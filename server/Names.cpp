#include "server/Names.h"

#include <unicode/uset.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace kinetra::server {

namespace {

[[noreturn]] void failIn(const char* step, UErrorCode status)
{
    throw std::runtime_error(std::string(step) + ": " + u_errorName(status));
}

void check(const char* step, UErrorCode status)
{
    if (U_FAILURE(status))
        failIn(step, status);
}

/// ICU lets many threads use one checker at once, as long as nobody changes it after it is set up.
const USpoofChecker* spoofChecker()
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> opened(uspoof_open(&status), &uspoof_close);
        check("uspoof_open", status);
        USpoofChecker* setUp = opened.get();
        uspoof_setChecks(setUp,
                         USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_HIDDEN_OVERLAY |
                             USPOOF_CHAR_LIMIT | USPOOF_MIXED_NUMBERS,
                         &status);
        // Latin may go with one other script, but not with the Cyrillic or Greek that pass for it.
        uspoof_setRestrictionLevel(setUp, USPOOF_MODERATELY_RESTRICTIVE);

        // Names are more than identifiers: "Anne Marie", "O’Brien", "Sam_99" and "Ada 💪" are in use.
        const std::unique_ptr<USet, decltype(&uset_close)> allowed(
            uset_cloneAsThawed(uspoof_getRecommendedSet(&status)), &uset_close);
        check("uspoof_getRecommendedSet", status);
        const std::unique_ptr<USet, decltype(&uset_close)> alsoInNames(
            uset_openPattern(u"[\\u0020-\\u007e\\u2019\\p{Emoji_Presentation}]", -1, &status), &uset_close);
        check("uset_openPattern", status);
        uset_addAll(allowed.get(), alsoInNames.get());
        uspoof_setAllowedChars(setUp, allowed.get(), &status);
        check("uspoof_setAllowedChars", status);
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
    check("uspoof_getSkeleton", status);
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

bool mayDeceive(const QString& name)
{
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2(spoofChecker(), reinterpret_cast<const char16_t*>(name.constData()),
                                         static_cast<int32_t>(name.size()), nullptr, &status);
    check("uspoof_check2", status);
    return failed != 0;
}

} // namespace kinetra::server
