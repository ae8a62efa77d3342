/*
 * Ties each choice to a link in the settings and a visited flag in the record through one table.
 * Both the drawing of the rows and the opening of a link go through that table, so they agree on
 * names and flags.
 */
#include "shell/OpenURL.h"

#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/rules/PageVisits.h"

namespace kinetra {
namespace {

struct Network {
    QStringView choice;
    const char* name;
    const char* picture;
    // Member pointers let the table be a constant and still reach the settings and the record in
    // use at the time of the call.
    QUrl Settings::*link;
    bool LevelData::*visited;
};

constexpr std::array<Network, 3> networks{{
    {u"tiktok", "TikTok", "musical-notes", &Settings::tiktokLink, &LevelData::FollowedTikTok},
    {u"youtube", "YouTube", "video-camera", &Settings::youtubeLink, &LevelData::FollowedYoutube},
    {u"insta", "Instagram", "photo-camera", &Settings::instaLink, &LevelData::FollowedInsta},
}};

} // namespace

void OpenURL::start()
{
    reward = firstVisitGems;
    drawPages();
}

void OpenURL::OpenLink(const QString& choice)
{
    const auto network = std::ranges::find(networks, QStringView(choice), &Network::choice);
    // An unknown choice opens nothing and pays nothing.
    if (network == networks.end())
        return;

    // Only a visit that counts fires the cue and redraws the rows, so that the visited mark shows;
    // the link opens either way.
    if (visitPage(record(), network->visited)) {
        GemsAdded.fire();
        drawPages();
    }
    platform().device.openLink(platform().settings.*network->link);
}

void OpenURL::drawPages()
{
    QList<Row> rows;
    for (const Network& network : networks) {
        if ((platform().settings.*network.link).isEmpty())
            continue;
        rows << Row{{"choice", network.choice.toString()},
                    {"name", network.name},
                    {"drawing", network.picture},
                    {"visited", record().*network.visited}};
    }
    pages.show(rows);
}

} // namespace kinetra
