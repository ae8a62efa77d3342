/*
 * Sorts equipment into classes and ranks. The class comes from the text in EquipmentOrWeapon, the
 * rank from the id alone through a table of ranges, without a look at the item's own Rank field.
 */
#include "catalogue/Item.h"

namespace kinetra {
namespace {

struct IdRange {
    int first;
    int last;
    Rank rank;
};

// Both ends of a range belong to it, so 49 is D and 50 is C. The ranges don't overlap, so their
// order has no effect.
constexpr IdRange idRanges[]{
    {17, 32, Rank::E}, {108, 117, Rank::E}, {163, 168, Rank::E}, //
    {33, 49, Rank::D}, {118, 127, Rank::D}, {169, 172, Rank::D}, //
    {50, 65, Rank::C}, {128, 137, Rank::C}, {173, 176, Rank::C}, //
    {66, 81, Rank::B}, {139, 148, Rank::B}, {177, 180, Rank::B}, //
    {82, 97, Rank::A}, {149, 158, Rank::A}, {181, 184, Rank::A}, //
    {1, 16, Rank::S},  {98, 107, Rank::S},  {159, 162, Rank::S},
};

} // namespace

const QStringList& equipmentSlots()
{
    static const QStringList names{"Helmet",   "Chest",  "Pants",  "Boots", "Ring",
                                   "Necklace", "Earing", "Bracer", "Belt",  "Weapon"};
    return names;
}

bool isArmour(const Item& item)
{
    return item.EquipmentOrWeapon == u"Equipment";
}

bool isAccessory(const Item& item)
{
    // Whatever is neither armour nor weapon lands here, even an empty text.
    return !isArmour(item) && !isWeapon(item);
}

bool isWeapon(const Item& item)
{
    return item.EquipmentOrWeapon == u"Weapon";
}

std::optional<Rank> rankOfItemId(int id)
{
    for (const IdRange& range : idRanges) {
        if (id >= range.first && id <= range.last)
            return range.rank;
    }
    return std::nullopt;
}

} // namespace kinetra
