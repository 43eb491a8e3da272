// TbsSkinHint: puts the skinned hint window in place of the application's, takes the hint title and
// image of the hovered skinned control, and shows hints on demand (the frame's caption buttons).
// The application's previous show-hint handler keeps running after this component's, and it and the
// previous hint window class are given back when the component is switched off or freed.
#pragma once

#include "platform/gfx/Font.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Component.h"
#include "skin/frame/EventHook.h"

#include <cstdint>
#include <string>

class TbsSkinData;
class TbsSkinHintWindow;
class TImageList;
class TTimer;

// The skinned hint component.
class TbsSkinHint : public TComponent {
public:
    explicit TbsSkinHint(TComponent *owner);
    ~TbsSkinHint() override;

    std::string LineSeparator = "@";  // each occurrence in a hint text breaks the line
    bool AlphaBlend = false;
    std::uint8_t AlphaBlendValue = 0;
    bool AlphaBlendAnimation = false;
    bool UseSkinFont = true;
    TShowHintEvent OnShowHint;  // runs after the title and image were taken

    TbsSkinData *SkinData() const { return FSD; }
    void SetSkinData(TbsSkinData *value);
    bool Active() const { return FActive; }
    // Switching on makes every other skinned hint of the main form inactive and takes over the
    // application's hints; switching off gives them back.
    void SetActive(bool value);
    const TFont &DefaultFont() const { return FDefaultFont; }
    void SetDefaultFont(const TFont &font) { FDefaultFont.Assign(font); }

    // The title and image of the hint being shown.
    const std::string &HintTitle() const { return FHintTitle; }
    int HintImageIndex() const { return FHintImageIndex; }
    const TImageList *HintImageList() const { return FHintImageList; }

    // A hint on demand: shown after the application's hint pause below the cursor, hidden after its
    // hide pause or by HideHint2.
    void ActivateHint2(const std::string &text);
    void HideHint2();
    TbsSkinHintWindow *OwnHintWindow() const { return FHintWindow; }

    void AppShowHint(std::string &hintStr, bool &canShow, THintInfo &hintInfo);
    void Notification(TComponent *component, TOperation operation) override;

private:
    void Hook();
    void Unhook();
    void DemandTimerTick();

    TbsSkinData *FSD = nullptr;
    bool FActive = false;
    TFont FDefaultFont;
    std::string FHintTitle;
    int FHintImageIndex = 0;
    const TImageList *FHintImageList = nullptr;
    TbsSkinHintWindow *FHintWindow;
    TTimer *FDemandTimer;  // one timer, restarted: a tick never frees the timer it runs in
    bool FDemandShown = false;
    std::string FDemandText;
    TEventHook<TShowHintEvent> FShowHintHook{Application->OnShowHint};
    TEventHook<THintWindowClass> FHintWindowClassHook{Application->HintWindowClass};
};

// The first active skinned hint among the main form's components; nil when there is none.
TbsSkinHint *ActiveSkinHint();
