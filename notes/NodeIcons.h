// The icons of the event tree's nodes: which picture an event shows, and setting a node's image,
// selected-image and state index to one value, as every command that changes an icon does.
#pragma once

class TTreeNode;

constexpr int imgFolder = 0;  // top-level event, or an event with children
constexpr int imgLeaf = 1;    // child event without children
constexpr int imgAlarm = 2;   // event with an active reminder

// The icon of an event without an active reminder: a leaf below the top level without children,
// else a folder.
int PlainNodeIcon(const TTreeNode *node);
void SetNodeIcons(TTreeNode *node, int icon);  // image, selected image and state image alike
