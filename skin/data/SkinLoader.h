// Reading a skin into a model: the [VERSION], [PICTURES] and [FORMINFO] keys, the descriptor lists
// of [SKINOBJECTS] and [SKINCONTROLS], and the fixed sections, from a skin.ini held in an ini object.
// The same section readers serve folder skins and compressed skins. Every reader throws an
// Exception naming the section and key or the picture at fault; none of them touches a skin in use.
#pragma once

#include <string>
#include <utility>

#include "platform/core/IniFile.h"
#include "platform/core/SysUtils.h"
#include "skin/data/SkinModel.h"

// A skin that lacks a key its frame cannot be drawn without.
class ESkinIncomplete : public Exception {
public:
    using Exception::Exception;
};

// (idname, type) of a list item "name:type"; two empty strings when the text has no colon.
std::pair<std::string, std::string> SplitIDNameAndType(const std::string &item);

// The picture file a skin names: the skin's folder followed by the name ("\" read as "/"); when no
// file has exactly that name, a file of the same folder whose name differs only in case.
std::string SkinPicturePath(const std::string &folder, const std::string &name);

// The pictures model.ActivePictureNames names, each loaded from `folder`.
void LoadActivePictures(TbsSkinModel &model, const std::string &folder);
// [FORMINFO] with the mask and corner-point adjustments.
void LoadFormInfo(TCustomIniFile &ini, TbsSkinModel &model);
// [SKINOBJECTS] and [SKINCONTROLS]: one descriptor per item of a known type word, reading its section.
void LoadObjects(TCustomIniFile &ini, TbsSkinModel &model);
void LoadControls(TCustomIniFile &ini, TbsSkinModel &model);
// [VERSION] texts and [PICTURES] names (the active pictures' too), then [FORMINFO], [POPUPWINDOW], [HINTWINDOW], [SKINCOLORS],
// the objects and the controls: everything but the pictures themselves. ESkinIncomplete when the
// skin names a frame picture but not the client rectangle to cut it by.
void LoadSkinSections(TCustomIniFile &ini, TbsSkinModel &model);
// A whole folder skin: every section, then the three frame pictures and the active pictures.
void LoadFolderSkin(TCustomIniFile &ini, const std::string &folder, TbsSkinModel &model);
