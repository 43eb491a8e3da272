/*
 * A top-level node or one with children gets the folder icon; SetNodeIcons writes one index to all
 * three slots.
 */
#include "notes/NodeIcons.h"

#include "platform/ui/controls/TreeView.h"

int PlainNodeIcon(const TTreeNode *node) { return node->Parent() && !node->HasChildren() ? imgLeaf : imgFolder; }

void SetNodeIcons(TTreeNode *node, int icon)
{
    node->SetImageIndex(icon);
    node->SetSelectedIndex(icon);
    node->SetStateIndex(icon);
}
