// Office-style hints: TOfficeHint, a component placed on a form, makes every hint of the program
// a rounded window with a vertical colour gradient and a grey border (TOfficeHintWindow). A control
// that publishes an object property "OfficeHint" (a TOfficeHintData) gets a richer hint: a bold
// title, an optional picture, word-wrapped notes and an optional help line.
#pragma once

#include <memory>
#include <string>

#include "hints/GpPicture.h"
#include "platform/core/StringList.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Graphic.h"
#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/Component.h"
#include "platform/ui/controls/HintWindow.h"

constexpr const char *OfficeHintPropertyName = "OfficeHint";  // the published property a control offers
constexpr uint32_t OfficeHintVersionNumber = 0x01000000;      // major.minor.release.build, a byte each

// What a control's "OfficeHint" property holds.
class TOfficeHintData : public TObject {
public:
    std::unique_ptr<TGraphic> Picture;  // shown left of the notes; may be none
    bool ShowHelp = false;              // adds the help line under the notes
    TStringList Notes;                  // word-wrapped body
    std::string Title;                  // bold first line
};

// The hint component; at most one per form, owned by a form.
class TOfficeHint : public TComponent {
public:
    // Raises Exception "Control parent must be a form!" when `owner` is not a form, and
    // "Only one instance of TOfficeHint allowed on form" when the form has one already. Installs
    // the office hint window class and the show-hint handler in the application.
    explicit TOfficeHint(TComponent *owner);
    ~TOfficeHint() override;

    TFont &Font() { return FFont; }
    void SetFont(const TFont &font) { FFont = font; }
    TColor HintColor = clWhite;                          // gradient top colour
    TColor HintColorTo = 0xEFD9CA;                       // gradient bottom colour
    int HintWidth = 200;                                 // extra width of an office hint
    std::string HintHelpText = "Press F1 for more help.";
    TGpPicture &HintHelpPicture() { return FHintHelpPicture; }
    TColor HintHelpLineColor = 0xFFC69A;                 // the line above the help text
    std::string Version() const;                         // "1.0.0.0"
    void SetVersion(const std::string &) {}              // read-only: writing has no effect

    TControl *HintControl = nullptr;  // the control whose hint is being shown

    // The application's show-hint handler: remembers the control and, for a control with an
    // "OfficeHint" object, shows the hint only when the object has a title or notes.
    void AppShowHint(std::string &hintStr, bool &canShow, THintInfo &hintInfo);

    void Notification(TComponent *component, TOperation operation) override;

private:
    TFont FFont;
    TGpPicture FHintHelpPicture;
    std::shared_ptr<bool> FAlive;  // the installed handler does nothing once this is gone
};

// The first TOfficeHint among the components of the application's main form, or nullptr.
TOfficeHint *FindOfficeHint();
// The object a control publishes as "OfficeHint"; nullptr when it publishes none or it is unset.
TOfficeHintData *OfficeHintDataOf(TControl *control);
bool PublishesOfficeHint(TControl *control);

// The hint window every hint of the program is shown in while a TOfficeHint exists.
class TOfficeHintWindow : public THintWindow {
public:
    explicit TOfficeHintWindow(TComponent *owner);

    void ActivateHint(const TRect &rect, const std::string &hint) override;

protected:
    void CreateParams(TCreateParams &params) override;
    void Paint() override;
};

// The drop shadow comes with NT 5.1 (Windows XP) and later.
bool HasDropShadow(int platform, int major, int minor);

// Fills `rect` with `steps` bands from `from` to `to` (left to right when horizontal, else top to
// bottom), each band one pixel longer than its share so no gap shows; one band is a plain fill.
void DrawGradient(TCanvas &canvas, TColor from, TColor to, bool horizontal, const TRect &rect, int steps);
