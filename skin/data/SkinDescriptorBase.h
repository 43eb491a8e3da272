// Skin descriptors, common part: the value words of the four enumerations skin sections use, the
// check that tells a skin file from any other ini file, and the two base classes of the control
// descriptors. A descriptor is the in-memory form of one skin.ini section, named by its IDName; it
// reads that section with LoadFromFile and writes it back with SaveToFile.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/IniFile.h"
#include "platform/gfx/Geometry.h"
#include "skin/data/NinePart.h"

// How an inactive frame picture is rendered from the active one.
enum TbsInactiveEffect : uint8_t {
    ieBrightness,  // "iebrightness": lightened
    ieDarkness,    // "iedarkness": darkened
    ieGrayScale,   // "iegrayscale": grey; also every unlisted word
    ieNoise,       // "ienoise": mono noise
    ieSplitBlur,   // "iesplitblur": blurred
    ieInvert       // "ieinvert": inverted
};

// The transition a morphing part uses between two looks.
enum TbsMorphKind : uint8_t {
    mkDefault,        // "mkdefault": cross-fade; also every unlisted word
    mkGradient,       // "mkgradient"
    mkLeftGradient,   // "mkleftgradient"
    mkRightGradient,  // "mkrightgradient"
    mkLeftSlide,      // "mkleftslide"
    mkRightSlide,     // "mkrightslide"
    mkPush            // "mkpush"
};

// What a caption button does.
enum TbsStdCommand : uint8_t {
    cmClose,          // "cmclose"
    cmMaximize,       // "cmmaximize"
    cmMinimize,       // "cmminimize"
    cmSysMenu,        // "cmsysmenu"
    cmDefault,        // "cmdefault": a custom button
    cmRollUp,         // "cmrollup"
    cmMinimizeToTray  // "cmminimizetotray"; also every unlisted word
};

TbsInactiveEffect ReadInactiveEffect(TCustomIniFile &ini, const std::string &section, const std::string &key);
TbsMorphKind ReadMorphKind(TCustomIniFile &ini, const std::string &section, const std::string &key);
void WriteMorphKind(TCustomIniFile &ini, const std::string &section, const std::string &key, TbsMorphKind value);
TbsStretchType ReadStretchType(TCustomIniFile &ini, const std::string &section, const std::string &key);
void WriteStretchType(TCustomIniFile &ini, const std::string &section, const std::string &key, TbsStretchType value);
TbsStdCommand ReadStdCommand(TCustomIniFile &ini, const std::string &section, const std::string &key);
void WriteStdCommand(TCustomIniFile &ini, const std::string &section, const std::string &key, TbsStdCommand value);

// True when the five sections VERSION, PICTURES, FORMINFO, SKINOBJECTS and SKINCONTROLS all exist.
bool CheckSkinFile(TCustomIniFile &ini);

// Base of every control descriptor: the picture and the control's image inside it.
class TbsDataSkinControl {
public:
    explicit TbsDataSkinControl(std::string idName);
    virtual ~TbsDataSkinControl() = default;
    TbsDataSkinControl(const TbsDataSkinControl &) = delete;
    TbsDataSkinControl &operator=(const TbsDataSkinControl &) = delete;

    virtual void LoadFromFile(TCustomIniFile &ini);
    virtual void SaveToFile(TCustomIniFile &ini);  // erases the section first

    std::string IDName;
    int PictureIndex = -1;      // into the skin's active pictures; -1 none
    int MaskPictureIndex = -1;  // into the skin's active pictures; -1 none
    TRect SkinRect;
};

// A control descriptor whose image is a nine-part picture of its skin rect.
class TbsDataSkinCustomControl : public TbsDataSkinControl, public TbsNinePart {
public:
    explicit TbsDataSkinCustomControl(std::string idName);
    void LoadFromFile(TCustomIniFile &ini) override;
    void SaveToFile(TCustomIniFile &ini) override;
};
