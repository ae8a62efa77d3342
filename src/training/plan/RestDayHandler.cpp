/*
 * Collects the rest days in m_chosen and stores them only on Leave; where either exit leads
 * depends on how the picker was opened.
 */
#include "training/plan/RestDayHandler.h"

#include "training/rules/Plan.h"

namespace kinetra {

void RestDayHandler::start()
{
    changing = record().ChangingRestDays;
    Info = !changing;
}

void RestDayHandler::setRestDay(int dayOfWeek, bool rest)
{
    // Monday, 1, is entry 0 and Sunday, 7, is entry 6.
    m_chosen.at(dayOfWeek - Qt::Monday) = rest;
}

void RestDayHandler::Leave()
{
    adoptRestDays(record(), m_chosen);
    goTo(changing ? SceneId::HomeScene : SceneId::ExercisePickerScene);
}

void RestDayHandler::Cancel()
{
    goTo(changing ? SceneId::HomeScene : SceneId::StartScene);
}

} // namespace kinetra
