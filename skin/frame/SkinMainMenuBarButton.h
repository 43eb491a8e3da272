// TbsSkinMainMenuBarButton: one of the four buttons the skinned menu bar shows for an MDI form's
// maximised child: close, restore, minimise and the child's system menu. It draws itself in the
// built-in look or from its skin descriptor, morphing like the bar's items, and tells the bar what
// a press, a release and a double click on it ask for.
#pragma once

#include <string>

#include "platform/gfx/Canvas.h"
#include "skin/frame/MenuBarObject.h"

class TbsSkinMainMenuBar;

// What a button does.
constexpr int kMDIClose = 0;
constexpr int kMDIRestore = 1;
constexpr int kMDIMinimize = 2;
constexpr int kMDISysMenu = 3;

// An MDI child button of the bar.
class TbsSkinMainMenuBarButton : public TbsMenuBarObject {
public:
    // `idName`: the skin's object descriptor for it, or its name in the built-in look.
    TbsSkinMainMenuBarButton(TbsSkinMainMenuBar &bar, std::string idName, int command);

    void MouseEnter();
    void MouseLeave();
    void MouseDown();
    // The button comes up; true when it was pressed and the pointer is still on it: its command runs.
    bool MouseUp();
    void DblClick();
    void Draw(TCanvas &canvas);
    bool Pressed() const { return Down && (Active || Command == kMDISysMenu); }  // the menu holds it down

    TbsSkinMainMenuBar &Bar;
    std::string IDName;
    int Command;

private:
    void DrawDefault(TCanvas &canvas, const TRect &r);
};
