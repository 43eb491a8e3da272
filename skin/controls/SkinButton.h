// TbsSkinButton: the windowed, focusable push button of the skinning layer, drawn from a button
// descriptor (normal, active, down, focused and disabled pictures) or in its default look. It can
// be the window's default (Enter) or cancel (Esc) button, hand a modal result to its form, belong
// to a group of exclusive buttons, repeat its click while held, and animate or cross-fade on hover.
#pragma once

#include <functional>

#include "skin/controls/ButtonBase.h"

// The face-painting hook: runs after the face and before glyph and caption; clearing drawDefault
// leaves glyph and caption out.
using TbsButtonPaintEvent = std::function<void(TCanvas &canvas, const TRect &r, bool down, bool mouseIn, bool &drawDefault)>;

// A skinned push button.
class TbsSkinButton : public TbsButtonBase<TbsSkinCustomControl> {
public:
    explicit TbsSkinButton(TComponent *owner);

    bool CanFocused() const { return FCanFocused; }
    void SetCanFocused(bool value);  // also the tab stop
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel = false;  // Esc clicks the button
    int ModalResult = 0;  // given to the form on click
    bool Active() const { return FActive; }  // the button answers Enter
    void SetImageIndex(int value);
    void SetGroupIndex(int value);  // a grouped button takes no focus
    TbsButtonPaintEvent OnPaint;

    void ButtonClick() override;
    void ApplySkinData() override;

protected:
    void WndProc(TMessage &m) override;
    void Dispatch(TMessage &m) override;
    void Paint() override;
    void DrawDefaultImage(TBitmap &b) override;
    void DrawSkinImage(TBitmap &) override {}
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool OwnsCapture(HWND window) const override { return window == Handle(); }
    bool MorphTargetHot() const override { return FMouseIn || (FCanFocused && Focused()); }

private:
    // Face, font, focus rectangle, paint hook, glyph and caption of one state.
    void DrawStateImage(TBitmap &b, const TRect &r, bool down, bool hot);
    bool DrawnDown() const;
    bool KeyMessage(TMessage &m);  // true when the message is consumed
    void FocusChanged(TControl *to);

    bool FCanFocused = true;
    bool FDefault = false;
    bool FActive = false;
    bool FFocusing = false;
    bool FSpaceClicked = false;  // this Space press already clicked on key-down
};
