/*
 * Looks a drawing up by name and wraps its path in an SVG document. A search tries the small
 * unsorted table of signs first and the packed set after it, so a sign wins over a packed drawing
 * of the same name.
 */
#include "ui/Drawings.h"

#include <algorithm>
#include <array>

namespace kinetra {
namespace {

// The plain signs of the controls, which the packed set lacks.
constexpr std::array<Drawing, 8> signs{{
    {"sign-back", "M318 72l50 50-134 134 134 134-50 50-184-184z"},
    {"sign-next", "M194 72l-50 50 134 134-134 134 50 50 184-184z"},
    {"sign-up", "M72 318l50 50 134-134 134 134 50-50-184-184z"},
    {"sign-close",
     "M132 84l124 124 124-124 48 48-124 124 124 124-48 48-124-124-124 124-48-48 124-124-124-124z"},
    {"sign-plus", "M220 72h72v148h148v72H292v148h-72V292H72v-72h148z"},
    {"sign-minus", "M72 220h368v72H72z"},
    {"sign-tick", "M48 282l52-52 96 96 216-216 52 52-268 268z"},
    {"sign-info", "M216 208h80v232h-80zM256 68a48 48 0 1 0 .1 0z"},
}};

} // namespace

const Drawing* findDrawing(const QString& name)
{
    const std::string wanted = name.toStdString();
    if (const auto* sign = std::ranges::find(signs, wanted, &Drawing::name); sign != signs.end())
        return sign;

    const auto packed = packedDrawings();
    // The binary search relies on the packed set being sorted by name. It yields the first name
    // that is not less than the wanted one, hence the check for equality.
    const auto found = std::ranges::lower_bound(packed, std::string_view(wanted), {}, &Drawing::name);
    return found != packed.end() && found->name == wanted ? &*found : nullptr;
}

QByteArray toSvg(const Drawing& drawing, const QString& colour)
{
    // All three values go in at once, and both %1 become 512, which gives "0 0 512 512".
    return QString(R"(<svg viewBox="0 0 %1 %1"><path fill="%2" d="%3"/></svg>)")
        .arg(QString::number(drawingSize), colour, QString::fromUtf8(drawing.path))
        .toUtf8();
}

} // namespace kinetra
