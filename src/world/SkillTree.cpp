/*
 * Shows the skill nodes as rows and lets the player select and buy them. Select keeps the node's
 * index in m_selected and copies its row, and Buy acts on that index. Each successful purchase
 * rebuilds the list and the selection together, so the two show the same levels.
 */
#include "world/SkillTree.h"

#include "core/Numbers.h"

#include <QPoint>

#include <span>

namespace kinetra {

void SkillTree::Select(int id)
{
    // An id doubles as an index into m_nodes, so one out of range is dropped and the old selection
    // stays.
    if (id < 0 || id >= std::ssize(m_nodes))
        return;
    m_selected = id;
    selected = rowOf(m_nodes[id]);
}

void SkillTree::Buy()
{
    if (buySkill(record(), m_nodes[m_selected]))
        UpdateAllSkillUI();
}

void SkillTree::UpdateAllSkillUI()
{
    SkillList.show(std::span(m_nodes), [this](const SkillNode& node) { return rowOf(node); });
    // A reset hides every node but the root.
    Select(isRevealed(record(), m_nodes[m_selected]) ? m_selected : 0);
}

Row SkillTree::rowOf(const SkillNode& node) const
{
    const int level = record().SkillLevels[node.id];
    // A node without a parent stands in as its own, which makes parentPlace equal to place.
    const SkillNode& parent = node.parent == SkillNode::noParent ? node : m_nodes[node.parent];
    return {{"nodeId", node.id},
            {"nodeName", node.name},
            {"titleText", outOf(level, node.cap) + '\n' + node.name},
            {"descriptionText", node.description + QString("\nCost: %1 SP").arg(node.price)},
            {"picture", node.icon},
            {"specialSkill", node.specialSkill().value_or(-1)},
            {"revealed", isRevealed(record(), node)},
            {"bought", level > 0},
            {"maxed", level >= node.cap},
            {"affordable", static_cast<bool>(canBuy(record(), node))},
            {"place", QPoint(node.column, node.tier)},
            {"parentPlace", QPoint(parent.column, parent.tier)}};
}

} // namespace kinetra
