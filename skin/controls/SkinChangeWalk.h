// Restyling a window's skinned controls when its skin changes: every skinned control of the window
// (at any depth) that draws from the changed skin reads its descriptor again and repaints. A window
// follows the changes once FollowSkinChanges is called on it.
#pragma once

class TbsSkinData;
class TForm;
class TWinControl;

// Runs ApplySkinData on every skinned control under `root` bound to `skin` (every one when nullptr).
void ApplySkinDataToControls(TWinControl *root, TbsSkinData *skin);
// Before `skin` changes, every windowed skinned control under `root` bound to it (every one when
// nullptr) forgets its descriptor: the descriptors it points into are about to go.
void ResetSkinIndexOfControls(TWinControl *root, TbsSkinData *skin);
// The form applies each changed skin to its skinned controls when the skin announces the change.
void FollowSkinChanges(TForm &form);
