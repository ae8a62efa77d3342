#pragma once

#include "shell/Controller.h"
#include "world/rules/SkillNodes.h"

namespace kinetra {

/// The tree, and the one node of it that the player is looking at.
class SkillTree : public Controller {
    KINETRA_COMPONENT
    KINETRA_SHOWN(QString, SkillPoints)
    KINETRA_ROWS(SkillList)
    /// That node's row of the list.
    KINETRA_SHOWN(QVariantMap, selected)

public:
    SkillTree(const Shell& shell, const SkillNodes& nodes) : Controller(shell), m_nodes(nodes) {}

    Q_INVOKABLE void Select(int id);
    Q_INVOKABLE void Buy();

    /// Call this after changing the record's skill levels or points.
    void UpdateAllSkillUI();

protected:
    void start() override { UpdateAllSkillUI(); }
    void frame() override { SkillPoints = QString("Skill Points: %1").arg(record().SkillPoints); }

private:
    Row rowOf(const SkillNode& node) const;

    const SkillNodes& m_nodes;
    int m_selected = 0;
};

} // namespace kinetra
