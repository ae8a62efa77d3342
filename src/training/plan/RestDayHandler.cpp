#include "training/plan/RestDayHandler.h"

#include "core/Calendar.h"

namespace kinetra {

void RestDayHandler::start()
{
    changing = record().ChangingRestDays;
    Info = !changing;
}

void RestDayHandler::setRestDay(int dayOfWeek, bool rest)
{
    m_chosen.at(dayOfWeek - Qt::Monday) = rest;
}

void RestDayHandler::Leave()
{
    record().RestDays.clear();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (m_chosen[day - Qt::Monday])
            record().RestDays << weekdayName(day);
    }
    record().ChangingRestDays = false;
    goTo(changing ? SceneId::HomeScene : SceneId::ExercisePickerScene);
}

void RestDayHandler::Cancel()
{
    goTo(changing ? SceneId::HomeScene : SceneId::StartScene);
}

} // namespace kinetra
