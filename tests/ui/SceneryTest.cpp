/*
 * Checks the sceneries from three sides: names used in the content must exist, each scenery must
 * cover its area, and a broken entry must be reported by name. The content files are plain text in
 * a map, so a test can search them or load a changed copy.
 */
#include "ui/SceneryPainter.h"

#include "support/Testing.h"

#include <QPainter>
#include <QRegularExpression>

namespace kinetra {
namespace {

TEST(Scenery, EveryBackdropThatTheContentNamesExists)
{
    // The raw string needs its own delimiter because the pattern contains a parenthesis followed
    // by a quote, which would otherwise end it.
    const QRegularExpression backdrop(R"re("backdrop":\s*"([^"]*)")re");
    for (const auto& [file, text] : shippedContent().asKeyValueRange()) {
        for (const auto& match : backdrop.globalMatch(QString::fromUtf8(text))) {
            const QString name = match.captured(1);
            EXPECT_TRUE(shippedSceneries().find(name)) << name.toStdString() << " in " << file.toStdString();
        }
    }
}

TEST(Scenery, FillsAnAreaOfAnyShape)
{
    for (const auto& [name, scenery] : shippedSceneries()) {
        // In the 1 by 1 image both corners are the same pixel, the smallest area that can be
        // painted.
        for (const QSize size : {QSize(40, 86), QSize(184, 30), QSize(1, 1)}) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paintScenery(painter, scenery, size);
            for (const QPoint corner : {image.rect().topLeft(), image.rect().bottomRight()})
                EXPECT_EQ(image.pixelColor(corner).alpha(), 255) << name.toStdString();
        }
    }
}

TEST(Scenery, AMistakeIsNamed)
{
    const struct {
        const char* right;
        const char* wrong;
        const char* problem;
    } mistakes[] = {
        {"\"pine-tree\"", "\"pine\"", "no drawing is named pine"},
        {"\"Peaks\"", "\"Alps\"", "terrain holds the wrong kind of value"},
        {"\"far\": \"#", "\"far\": \"#x", "far holds the wrong kind of value"},
        {"\"training\"", "\"dawn\"", "the name \"dawn\" is taken"},
    };
    for (const auto& [right, wrong, problem] : mistakes) {
        ContentFiles files = shippedContent();
        // The replacement works on the file's text. Should the content stop containing the
        // left-hand text, nothing is changed, the file loads, and the ASSERT below fails rather
        // than reading an error that isn't there.
        files["backdrops.json"].replace(right, wrong);
        const auto loaded = loadSceneries(files);
        ASSERT_FALSE(loaded) << wrong;
        EXPECT_EQ(loaded.error().problem, problem);
    }
}

} // namespace
} // namespace kinetra
