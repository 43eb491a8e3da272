// Frame and menu object descriptors: the base object with its normal, active and inactive looks, and
// one class per type word of the SKINOBJECTS list (caption buttons, caption, animated and user
// objects, menu items, menu-bar items and buttons), with the factory the loader uses. Unlike the
// control descriptors, a new object holds zeros in its own fields until it loads its section.
#pragma once

#include <memory>
#include <string>

#include "platform/core/IniFile.h"
#include "platform/ui/controls/Label.h"  // TAlignment
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "skin/data/SkinDescriptorBase.h"

// Base of every object descriptor.
class TbsDataSkinObject {
public:
    explicit TbsDataSkinObject(std::string idName);
    virtual ~TbsDataSkinObject() = default;
    TbsDataSkinObject(const TbsDataSkinObject &) = delete;
    TbsDataSkinObject &operator=(const TbsDataSkinObject &) = delete;

    virtual void LoadFromFile(TCustomIniFile &ini);
    virtual void SaveToFile(TCustomIniFile &ini);  // erases the section first

    std::string IDName;
    std::string Hint;
    bool SkinRectInAPicture = false;  // the normal look lies in the active picture
    TRect SkinRect;
    TRect ActiveSkinRect;
    int ActivePictureIndex = -1;      // into the skin's active pictures; -1 none
    TRect InActiveSkinRect;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
};

// Type word "button": the keys of TbsDataSkinObject and its own below.
class TbsDataSkinButton : public TbsDataSkinObject {
public:
    explicit TbsDataSkinButton(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect DownRect;
    TRect DisableSkinRect;  // key "disableskinrsect", spelt so in skin files
};

// Type word "stdbutton": the keys of TbsDataSkinButton and its own below.
class TbsDataSkinStdButton : public TbsDataSkinButton {
public:
    explicit TbsDataSkinStdButton(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TbsStdCommand Command = cmClose;
    TRect RestoreRect;
    TRect RestoreActiveRect;
    TRect RestoreDownRect;
    TRect RestoreInActiveRect;
};

// Type word "mainmenubarbutton": the keys of TbsDataSkinStdButton, nothing of its own.
class TbsDataSkinMainMenuBarButton : public TbsDataSkinStdButton {
public:
    explicit TbsDataSkinMainMenuBarButton(std::string idName);
};

// Type word "animate": a frame strip that may act as a caption button; it never morphs.
class TbsDataSkinAnimate : public TbsDataSkinObject {
public:
    explicit TbsDataSkinAnimate(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    int CountFrames = 0;
    bool Cycle = false;
    bool ButtonStyle = false;
    int TimerInterval = 0;
    TbsStdCommand Command = cmClose;
    TRect DownSkinRect;
    TRect RestoreRect;
    TRect RestoreActiveRect;
    TRect RestoreDownRect;
    TRect RestoreInActiveRect;
};

// Type word "menuitem": a pop-up menu row; an empty active check, radio or arrow image takes
// the plain one.
class TbsDataSkinMenuItem : public TbsDataSkinObject {
public:
    explicit TbsDataSkinMenuItem(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect DividerRect;
    int DividerLeftOffset = 0;
    int DividerRightOffset = 0;
    int ItemLeftOffset = 0;
    int ItemRightOffset = 0;
    std::string FontName;
    int FontHeight = 0;
    TFontStyles FontStyle;
    TColor UnEnabledFontColor = 0;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TRect TextRect;
    TRect ImageRect;
    bool UseImageColor = false;
    TColor ImageColor = 0;
    TColor ActiveImageColor = 0;
    bool StretchEffect = false;
    bool DividerStretchEffect = false;
    bool InActiveStretchEffect = false;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 0;
    bool InActiveAnimation = false;
    bool InActiveTransparent = false;
    TRect CheckImageRect;
    TRect ActiveCheckImageRect;
    TRect RadioImageRect;
    TRect ActiveRadioImageRect;
    TRect ArrowImageRect;
    TRect ActiveArrowImageRect;
};

// The main-menu bar item's keys; it has no type word of its own ("mainmenubaritem" extends it).
class TbsDataSkinMainMenuItem : public TbsDataSkinObject {
public:
    explicit TbsDataSkinMainMenuItem(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    TRect DownRect;
    std::string FontName;
    int FontHeight = 0;
    TFontStyles FontStyle;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TColor DownFontColor = 0;
    TColor UnEnabledFontColor = 0;  // key "unenabledfontColor" with a capital C
    TRect TextRect;
    int ItemLeftOffset = 0;
    int ItemRightOffset = 0;
    bool StretchEffect = false;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 0;
    bool InActiveAnimation = false;
};

// Type word "mainmenubaritem": the keys of TbsDataSkinMainMenuItem, nothing of its own.
class TbsDataSkinMainMenuBarItem : public TbsDataSkinMainMenuItem {
public:
    explicit TbsDataSkinMainMenuBarItem(std::string idName);
};

// Type word "caption": the keys of TbsDataSkinObject and its own below.
class TbsDataSkinCaption : public TbsDataSkinObject {
public:
    explicit TbsDataSkinCaption(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;

    std::string FontName;
    int FontHeight = 0;
    TFontStyles FontStyle;
    TColor FontColor = 0;
    TColor ActiveFontColor = 0;
    TColor ShadowColor = 0;
    TColor ActiveShadowColor = 0;
    bool Shadow = false;
    TAlignment Alignment = taLeftJustify;
    TRect TextRect;
    TRect FrameRect;
    TRect ActiveFrameRect;
    int FrameLeftOffset = 0;
    int FrameRightOffset = 0;
    TRect FrameTextRect;
    bool Light = false;
    TColor LightColor = 0;
    TColor ActiveLightColor = 0;
    bool StretchEffect = false;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 0;
    bool InActiveAnimation = false;
    bool FullFrame = false;
};

// Type word "userobject": a free frame area; only "skinrect" is read and written.
class TbsDataUserObject : public TbsDataSkinObject {
public:
    explicit TbsDataUserObject(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;
};

// The descriptor a SKINOBJECTS type word makes (exact, case-sensitive), or null for an unknown word.
std::unique_ptr<TbsDataSkinObject> CreateSkinObjectDescriptor(const std::string &typeWord, const std::string &idName);
