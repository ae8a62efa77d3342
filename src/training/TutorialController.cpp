/*
 * Plays the two guided tours as coroutines that wait for the player's taps. start picks at most
 * one of them, by two flags in the record, and each tour sets its own flag when it ends. The
 * tutorial advances on ButtonDown, and the update tour on iCount, which the screen raises through
 * IncreaseICount. The gift is paid in the middle of the tutorial, so focusLost guards against
 * paying it twice.
 */
#include "training/TutorialController.h"

#include "training/rules/Tutorial.h"

namespace kinetra {
namespace {

// Tutorials.qml holds the pictures of these pages.
constexpr std::array tutorialTexts{
    "Welcome, Hero! Every Set You Do In The Real World Makes You Stronger In This One. Let Us Show You "
    "Around",
    "In Kinetra : Fitness, Your Daily Challenge Is The Foundation Of Your New Journey",
    "If You Miss Your Daily Challenge Your Next Daily Task Will Be Made More Difficult According To Your "
    "Rank As Punishment",
    "If You Fail To Complete Your Daily Task AGAIN, Your Level Will Be RESET, But You Keep All Your Hard "
    "Earned Items To Aid You In Your Journey Back To The Top",
    "If You Do Fail, There Are Options To Prevent Your Data From being Reset Such As Using A Rare Item or "
    "Watching 3 Ads (How Boringg)",
    "Completing Your Daily Earns You XP And A Golden Chest Which You Can Open In Your Inventory",
    "If You Manage To Level Up 5 Times You Get To Increase Your Daily To Match Your Physical Performance AND "
    "You Will Be Granted A Skill Point AND 10 Gems",
    "Items Currently Affect Your Damage And Your Defense. (In Future Updates, We Hope To Add More Exciting "
    "Stats.) Items Can Be Sold For Quick Cash...",
    "Or Combined To Form A Random Item With A Higher Rank!",
    "Once You Have Completed Your Daily Challenge For The Day, If You Still Feel Like A Workout To Get An "
    "Advantage Against Your Friends...",
    "DUNGEONS Are The Way To Go, Ranging From E-Rank To SSS-Rank With Each Dungeon Having 4 Sub Categories, "
    "Push, Legs, Abs And FullBody",
    "Each Dungeon Type Gives Your Different Items Depending On The Muscle Group Being Targeted, So Be Sure "
    "To Vary Your Workouts To Not Miss Out On Any Gear!",
    "When You Become Powerful Enough To Clear A Dungeon, You Will Have The Opportunity To SUMMON The Boss",
    "Summoned Bosses Earn You Offline Rewards While Your Away, Such As XP And Coins And Gems",
    "Summoning Is Not Always Successful Though And Is Dependant On Your Intelligence Stat",
    "Those Are The Main Core Gameplay Mechanics, But Kinetra Can Be As Serious Or Laid Back As You Choose To "
    "Make It",
    "Congratulations On Completing The Tutorial We Are Rewarding You With 200 Gems To Start You Off, ON US, "
    "FREE OF CHARGE!",
    "NOW GO AND START YOUR KINETRA JOURNEY TO BECOME THE STRONGEST",
};

// Counted from 0, so this is the 17th of the 18 texts, the one that announces the gems. It must
// move along when a text is added or removed before it.
constexpr int giftPage = 16;
constexpr int updatePageCount = 4;

} // namespace

void TutorialController::start()
{
    // The tutorial comes first, and a new player gets the update tour only at a later start.
    if (!record().PlayedBefore)
        Tutorial();
    else if (!record().newUpdateTutorial)
        NewUpdateTutorial();
}

void TutorialController::focusLost()
{
    // The gift has just been saved. If the game is closed now, the tutorial must not run and pay it again.
    if (tutorialPage >= giftPage && !std::exchange(record().PlayedBefore, true))
        gameData().SaveToJson();
}

Routine TutorialController::Tutorial()
{
    co_await wait(300ms);
    TutorialPopUp = true;
    for (int page = 0; page < std::ssize(tutorialTexts); ++page) {
        tutorialPage = page;
        TutorialText = tutorialTexts[page];
        giftAhead = page < giftPage;
        // The gift is paid as its page appears, not when the player taps on.
        if (page == giftPage)
            payTutorialGift(record());
        co_await until([this] { return ButtonDown; });
        // Clearing the flag makes one tap turn one page. Otherwise the remaining pages would rush
        // past.
        ButtonDown = false;
    }
    QuitTutorialButton();
}

// Serves both the button and the natural end of the tutorial. Quitting early also counts as
// played, so the tutorial does not come back.
void TutorialController::QuitTutorialButton()
{
    record().PlayedBefore = true;
    TutorialPopUp = false;
}

Routine TutorialController::NewUpdateTutorial()
{
    updateTour = true;
    // The loop has no step of its own, because IncreaseICount moves iCount. Each pass shows the
    // current page again and reopens it for a tap, so the fourth tap makes iCount 5 and the tour
    // ends within about half a second.
    for (iCount = 1; iCount <= updatePageCount;) {
        updatePage = iCount;
        ClickAvailable = true;
        co_await wait(500ms);
    }
    updateTour = false;
    record().newUpdateTutorial = true;
}

void TutorialController::IncreaseICount()
{
    // Until the loop has shown the next page, further taps are dropped, so a double tap cannot
    // skip a page.
    if (!ClickAvailable)
        return;
    ClickAvailable = false;
    ++iCount;
}

} // namespace kinetra
