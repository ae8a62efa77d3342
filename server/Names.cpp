#include "server/Names.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace kinetra::server {

namespace {

using UniqueSet = std::unique_ptr<USet, decltype(&uset_close)>;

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
        // Its limits to the set recommended for identifiers, and to the scripts that they mix, refuse real
        // names of many languages, and the signs of handles; what they guard against is weighed below.
        uspoof_setChecks(opened.get(), USPOOF_INVISIBLE | USPOOF_HIDDEN_OVERLAY | USPOOF_MIXED_NUMBERS,
                         &status);
        check("uspoof_setChecks", status);
        return opened;
    }();
    return checker.get();
}

UniqueSet openSet(const char16_t* pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UniqueSet set(uset_openPattern(pattern, -1, &status), &uset_close);
    check("uset_openPattern", status);
    return set;
}

/// Frozen, a set may be read from many threads at once.
UniqueSet frozenSet(const char16_t* pattern)
{
    UniqueSet set = openSet(pattern);
    uset_freeze(set.get());
    return set;
}

/// Emoji as keyboards type them, with U+FE0F to ask for their colour, and U+200D to join them into one.
const USet* recommendedEmoji()
{
    static const UniqueSet emoji = frozenSet(u"[\\p{RGI_Emoji}]");
    return emoji.get();
}

/// Characters that draw nothing where they stand, unless an emoji sequence or a joining script needs them.
/// No property marks the signs that are drawn blank, so those are named.
const USet* blanks()
{
    static const UniqueSet blank =
        frozenSet(u"[\\p{Default_Ignorable_Code_Point}\\p{White_Space}-[\\u0020]"
                  u"\\u2800\\u303F\\uFFFC\\U00013441\\U00013442\\U00016FE4\\U0001D159]");
    return blank.get();
}

/// Letters that pass for others which the table of confusable characters does not take them for: small
/// capitals, which draw as capitals, and Arabic's forms for the start, middle or end of a word, or for a
/// phrase, which draw as the letters that a font joins into them. Small capitals are known by their names.
const USet* passingForOthers()
{
    static const UniqueSet letters = [] {
        UniqueSet found = openSet(u"[\\p{dt=Initial}\\p{dt=Medial}\\p{dt=Final}\\p{dt=Isolated}]");
        UErrorCode status = U_ZERO_ERROR;
        u_enumCharNames(
            0, UCHAR_MAX_VALUE + 1,
            [](void* set, UChar32 character, UCharNameChoice, const char* name, int32_t length) -> UBool {
                const std::string_view spelt(name, static_cast<size_t>(length));
                if (spelt.find("SMALL CAPITAL") != std::string_view::npos && u_isalpha(character))
                    uset_add(static_cast<USet*>(set), character);
                return true;
            },
            found.get(), U_UNICODE_CHAR_NAME, &status);
        check("u_enumCharNames", status);
        uset_freeze(found.get());
        return found;
    }();
    return letters.get();
}

/// IDNA's rules for the joiners: either may follow a virama, and U+200C may stand between letters that join
/// across it, with only transparent characters, as marks, between it and them. U+200D may also come between
/// a letter and its virama, as Bengali writes ra before a ya-phala.
bool joinerMayStand(const char16_t* text, int32_t length, int32_t at)
{
    if (at == 0)
        return false;
    constexpr uint8_t virama = 9;
    UChar32 character = 0;
    int32_t before = at;
    U16_PREV(text, 0, before, character);
    if (u_getCombiningClass(character) == virama)
        return true;
    if (text[at] == u'\u200d' && at + 1 < length) {
        UChar32 next = 0;
        int32_t after = at + 1;
        U16_NEXT(text, after, length, next);
        return u_isalpha(character) && u_getCombiningClass(next) == virama;
    }
    if (text[at] != u'\u200c')
        return false;

    const auto joining = [](UChar32 character) {
        return u_getIntPropertyValue(character, UCHAR_JOINING_TYPE);
    };
    while (joining(character) == U_JT_TRANSPARENT) {
        if (before == 0)
            return false;
        U16_PREV(text, 0, before, character);
    }
    const auto onwards = joining(character);
    int32_t after = at + 1;
    do {
        if (after == length)
            return false;
        U16_NEXT(text, after, length, character);
    } while (joining(character) == U_JT_TRANSPARENT);
    const auto back = joining(character);
    return (onwards == U_JT_LEFT_JOINING || onwards == U_JT_DUAL_JOINING) &&
           (back == U_JT_RIGHT_JOINING || back == U_JT_DUAL_JOINING);
}

/// Whether the text holds a character of the set.
bool holdsAnyOf(const USet* set, const QString& text)
{
    const auto length = static_cast<int32_t>(text.size());
    return uset_span(set, reinterpret_cast<const char16_t*>(text.constData()), length,
                     USET_SPAN_NOT_CONTAINED) < length;
}

/// Latin with Cyrillic or Greek, whose letters pass for each other's, or with a script that nobody writes
/// any more, as the runes and the old alphabets of Italy, whose letters pass for Latin ones that the table of
/// confusable characters leaves out, as a rune for a B. A character that may be written in either, as some
/// marks are, takes no side.
bool mixesLatinWithItsLookalikes(const QString& name)
{
    static const UniqueSet latin = frozenSet(u"[\\p{scx=Latin}-\\p{scx=Cyrillic}-\\p{scx=Greek}]");
    static const UniqueSet lookalikes = [] {
        UniqueSet found = openSet(u"[\\p{scx=Cyrillic}\\p{scx=Greek}]");
        UErrorCode status = U_ZERO_ERROR;
        const UniqueSet script(uset_openEmpty(), &uset_close);
        for (int code = 0; code < USCRIPT_CODE_LIMIT; ++code) {
            // ICU keeps Mongolian out of identifiers for its selectors, but it is written today. The digits
            // and signs that an old script shares with a living one, as Arabic's, are the living one's too.
            if (uscript_getUsage(static_cast<UScriptCode>(code)) != USCRIPT_USAGE_EXCLUDED ||
                code == USCRIPT_MONGOLIAN)
                continue;
            uset_applyIntPropertyValue(script.get(), UCHAR_SCRIPT, code, &status);
            check("uset_applyIntPropertyValue", status);
            uset_addAll(found.get(), script.get());
        }
        uset_removeAll(found.get(), openSet(u"[\\p{scx=Latin}]").get());
        uset_freeze(found.get());
        return found;
    }();
    return holdsAnyOf(latin.get(), name) && holdsAnyOf(lookalikes.get(), name);
}

/// Mongolian's variation selectors and vowel separator, which choose the forms of the letters that they
/// follow.
bool mongolianSelectorMayStand(const char16_t* text, int32_t at)
{
    static const UniqueSet selectors = frozenSet(u"[\\p{Default_Ignorable_Code_Point}&\\p{scx=Mongolian}]");
    static const UniqueSet letters = frozenSet(u"[\\p{L}&\\p{scx=Mongolian}]");
    if (at == 0 || !uset_contains(selectors.get(), text[at]))
        return false;
    UChar32 character = 0;
    int32_t before = at;
    U16_PREV(text, 0, before, character);
    return uset_contains(letters.get(), character);
}

/// The text without what draws nothing, as U+FE0F after a heart, or a joiner.
QString drawnPartOf(const QString& text)
{
    static const UniqueSet ignorable = frozenSet(u"[\\p{Default_Ignorable_Code_Point}]");
    QString drawn;
    const auto* characters = reinterpret_cast<const char16_t*>(text.constData());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        const int32_t shown =
            uset_span(ignorable.get(), characters + at, length - at, USET_SPAN_NOT_CONTAINED);
        drawn.append(text.constData() + at, shown);
        at += shown;
        at += uset_span(ignorable.get(), characters + at, length - at, USET_SPAN_CONTAINED);
    }
    return drawn;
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
    // What draws nothing makes no difference to the eye, as U+FE0F after a heart, but the table keeps it.
    // Names made before such characters were let in held none of them, so their keys stay as they were.
    const QString seen = drawnPartOf(name);
    // Folding the case comes between two skeletons: first, so that a capital I reads as an l, and a capital
    // Cyrillic A as an A; then, so that "ANONYMOUS" meets the rn that the skeleton makes of a small m.
    return skeletonOf(skeletonOf(seen.simplified()).toCaseFolded());
}

bool holdsInvisible(const QString& name)
{
    const auto* text = reinterpret_cast<const char16_t*>(name.constData());
    const auto length = static_cast<int32_t>(name.size());
    for (int32_t at = 0; at < length;) {
        if (const int32_t emoji =
                uset_span(recommendedEmoji(), text + at, length - at, USET_SPAN_CONTAINED)) {
            at += emoji;
            continue;
        }
        UChar32 character = 0;
        int32_t next = at;
        U16_NEXT(text, next, length, character);
        const bool isJoiner = character == 0x200c || character == 0x200d;
        if (uset_contains(blanks(), character) && !(isJoiner && joinerMayStand(text, length, at)) &&
            !mongolianSelectorMayStand(text, at))
            return true;
        at = next;
    }
    return false;
}

bool mayDeceive(const QString& name)
{
    // A joiner between two of the same mark keeps them apart for ICU, but not for the eye.
    const QString drawn = drawnPartOf(name);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed = uspoof_check2(spoofChecker(), reinterpret_cast<const char16_t*>(drawn.constData()),
                                         static_cast<int32_t>(drawn.size()), nullptr, &status);
    check("uspoof_check2", status);
    return failed != 0 || mixesLatinWithItsLookalikes(name) || holdsAnyOf(passingForOthers(), name);
}

} // namespace kinetra::server
