#pragma once

#include "catalogue/Catalogue.h"
#include "record/LevelData.h"

namespace kinetra {

/// One node of the skill tree.
struct SkillNode {
    /// Each is named after the field of the record that a purchase changes.
    enum class Effect {
        None,
        StrengthBonus,
        StaminaReduction,
        DodgeChanceBonus,
        SpeedBonus,
        SummonChanceBonus,
        maxMana,
        SpecialAttackIds,
    };

    static constexpr int noParent = -1;

    int id = 0; ///< Its position in the file, and in `SkillLevels`.
    QString name;
    QString description;
    int cap = 1;
    int price = 1;
    int parent = noParent;
    Effect effect = Effect::None;
    float amount = 0; ///< What is added to a bonus, the factor on stamina or its use, or a skill's id.
    QString icon;
    int column = 0;
    int tier = 0; ///< Counted from the root.

    /// The id of the special skill that the node teaches, if it does.
    std::optional<int> specialSkill() const;

    KINETRA_FIELDS(id, name, description, cap, price, parent, effect, amount, icon, column, tier)
};

bool readValue(const JsonValue& json, SkillNode::Effect& effect);

using SkillNodes = std::vector<SkillNode>;

Result<SkillNodes, ContentMistake> loadSkillNodes(const ContentFiles& files, const Catalogue& catalogue);
const SkillNodes& shippedSkillNodes();

/// A node is seen once its parent has been bought.
bool isRevealed(const LevelData& record, const SkillNode& node);

enum class SkillRefusal { Hidden, AtCap, TooFewPoints };

Result<Done, SkillRefusal> canBuy(const LevelData& record, const SkillNode& node);

/// Pays for one level of the node and applies its effect.
Result<Done, SkillRefusal> buySkill(LevelData& record, const SkillNode& node);

/// Forgets every node, and gives back the points that the level has earned.
void resetSkillTree(LevelData& record);

/// Multiplies a maximum stamina that was just set from the hero's level by what the tree has added to it.
void reapplyStaminaNodes(LevelData& record, const SkillNodes& nodes);

} // namespace kinetra
