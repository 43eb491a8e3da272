// The skinning layer's private window messages, one table for the whole program (the numbers,
// parameters and answers are fixed), and the way a skin model broadcasts a skin change: the form
// that owns it first, then every other form in the application's list order. The forms are reached
// through a replaceable form list, the platform's own in the program and fakes in tests.
#pragma once

#include <vector>

#include "platform/ui/kernel/Messages.h"

class TComponent;

constexpr UINT WM_BEFORECHANGESKINDATA = WM_USER + 201;  // 0x04C9: wParam the skin data, lParam 1000
constexpr UINT WM_CHANGESKINDATA = WM_USER + 202;        // 0x04CA: the new skin is in place
constexpr UINT WM_AFTERCHANGESKINDATA = WM_USER + 203;   // 0x04CB: the change has settled
constexpr UINT WM_CLOSESKINMENU = WM_USER + 204;         // 0x04CC: a skinned menu closed
constexpr UINT WM_AFTERDISPATCH = WM_USER + 205;         // 0x04CD: a menu command ran
constexpr UINT WM_MDICHILDRESIZE = WM_USER + 206;        // 0x04CE: MDI child fits the client area
constexpr UINT WM_MDICHILDMAX = WM_USER + 207;           // 0x04CF: an MDI child was maximised
constexpr UINT WM_MDICHILDRESTORE = WM_USER + 208;       // 0x04D0: an MDI child was restored
constexpr UINT WM_CHANGERESSTRDATA = WM_USER + 250;      // 0x04FA: the interface texts changed
constexpr UINT WM_PARENTBACKCHANGED = WM_USER + 260;     // 0x0504: the background behind a control changed
constexpr UINT WM_CHANGEFORMSKINNABLE = WM_USER + 270;   // 0x050E: skinning switched on or off
constexpr UINT WM_CHECKSKINFORM = 0xB1B2;                // answered by a skinned frame
constexpr UINT WM_CHECKSKINCONTROL = 0xB1C9;             // answered by skinned controls and frames
constexpr UINT WM_SKINFRAMEPAINT = 0xBC4B;               // lParam 0x41A2: paint the frame into wParam
constexpr UINT WM_TRAYICONNOTIFY = WM_USER + 1024;       // 0x0800: the tray icon's callback

constexpr LPARAM SKIN_MESSAGE_LPARAM = 1000;       // lParam of every skin-data broadcast
constexpr LRESULT SKINFORM_ANSWER = 0x3235;        // WM_CHECKSKINFORM from a skinned form
constexpr LRESULT SKINFORM_UNSKINNED_ANSWER = 0x3234;  // WM_CHECKSKINFORM, form not skinned (Windows 6+)
constexpr LRESULT SKINCONTROL_ANSWER = 0x3233;     // WM_CHECKSKINCONTROL
constexpr LPARAM SKINFRAMEPAINT_CODE = 0x41A2;     // lParam and answer of WM_SKINFRAMEPAINT

// The forms a skin broadcast reaches.
class TbsSkinFormList {
public:
    virtual ~TbsSkinFormList() = default;
    virtual bool IsForm(TComponent *component) = 0;       // the component is a form
    virtual std::vector<TComponent *> Forms() = 0;        // the application's forms in list order
    virtual void Send(TComponent *form, UINT msg, WPARAM wParam, LPARAM lParam) = 0;  // synchronous
};

// The form list broadcasts use; the platform's forms unless a test replaced it.
TbsSkinFormList &SkinFormList();
// Replaces the form list (nullptr restores the platform's); the list is not owned.
void SetSkinFormList(TbsSkinFormList *list);

// Sends msg (wParam = sender, lParam = 1000) to `owner` when it is a form, then to every other form.
void BroadcastSkinMessage(TComponent *owner, UINT msg, WPARAM sender);
