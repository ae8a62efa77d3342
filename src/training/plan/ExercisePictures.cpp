/*
 * Maps an exercise number to a picture name through the family that holds it, and a rest-day slot
 * to one through its position.
 */
#include "training/plan/ExercisePictures.h"

#include "training/rules/Plan.h"

namespace kinetra {

QString exercisePicture(int exercise)
{
    constexpr std::pair<Family, const char*> pictures[] = {
        {family::push, "push"},
        {family::abs, "abdominal-armor"},
        {family::legs, "leg"},
        {family::pull, "pull"},
        {family::skills, "acrobatic"},
        {family::cardio, "run"},
        {family::weights, "weight-lifting-up"},
    };
    // The first family that holds the number wins; a number in none of them gets the plus sign.
    for (const auto& [family, picture] : pictures) {
        if (family.holds(exercise))
            return picture;
    }
    return "sign-plus";
}

QString restPicture(int slot)
{
    // The order is that of the slots, 0 to 3; at() throws for a slot beyond them.
    constexpr std::array pictures{"leg", "body-balance", "meditation", "water-drop"};
    return pictures.at(slot);
}

} // namespace kinetra
