/*
 * Gives C++ and QML one set of names for the scene numbers.
 */
#pragma once

#include <QObject>
#include <QtQmlIntegration>

/// The build numbers of the scenes.
namespace kinetra::SceneId {
// Gives the namespace the meta-object that the enumeration is registered with below.
Q_NAMESPACE
QML_ELEMENT

enum Number {
    // The values are written out because they have gaps: 3 and 24 name no scene here, so a number
    // within the range is not necessarily valid.
    LoginScene = 0,
    SummonsScene = 1,
    ShopScene = 2,
    InventoryScene = 4,
    CombiningScene = 5,
    ForgingScene = 6,
    HomeScene = 7,
    ExercisePickerScene = 8,
    StatsScene = 9,
    NewGameScene = 10,
    TitlesScene = 11,
    DungeonMapScene = 12,
    RankAssessmentScene = 13,
    SettingsScene = 14,
    RestDayScene = 15,
    FriendsScene = 16,
    LeaderboardScene = 17,
    DungeonFightScene = 18,
    ProfileScene = 19,
    SkillTreeScene = 20,
    StoryScene = 21,
    EnemyIndexScene = 22,
    StartScene = 23,
    EventRealmScene = 25,
};
Q_ENUM_NS(Number)

} // namespace kinetra::SceneId
