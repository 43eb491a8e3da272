// TbsSkinUpDown: two arrow buttons stepping an integer Position between Min and Max, once per click
// (on release over the button) and repeatedly while a button is held: after 500 ms, then every
// 100 ms, and every 50 ms after the cursor comes back onto the held button. Drawn from an up-down
// descriptor ("hupdown", "vupdown") or in the default look.
#pragma once

#include "skin/controls/SkinControl.h"

enum TUDOrientation { udHorizontal, udVertical };

// A skinned up-down control.
class TbsSkinUpDown : public TbsSkinCustomControl {
public:
    explicit TbsSkinUpDown(TComponent *owner);
    ~TbsSkinUpDown() override;

    bool UseSkinSize = true;  // the control takes the skin's size and paints the whole skin picture
    int Increment = 1;        // step per click or tick; 0 steps never
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation value);
    int Position() const { return FPosition; }
    void SetPosition(int value);  // refused outside Min..Max; OnChange after every accepted value
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    TNotifyEvent OnChange;
    TNotifyEvent OnUpButtonClick;
    TNotifyEvent OnDownButtonClick;

    void GetSkinData() override;
    TRect ButtonRect(int index) const { return FButtons[index].R; }  // 0 up (increments), 1 down
    bool Repeating() const { return FTimerMode != 0; }

protected:
    void Dispatch(TMessage &m) override;
    void DrawDefaultImage(TBitmap &b) override;
    void DrawSkinImage(TBitmap &b) override;
    void CalcSkinSize(int &width, int &height) override;
    void UpdateRegion() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    struct Button {
        TRect R;
        bool MouseIn = false;
        bool Down = false;
    };
    void LayoutButtons();
    void TestActive(int x, int y);
    void StartTimer(unsigned ms);
    void StopRepeat();  // kills the timer and lets go of a held button
    void Tick();
    void DrawDefaultButton(TCanvas &c, int index);
    void DrawResizedButton(TCanvas &c, int index);
    int ArrowKind(int index) const;

    TUDOrientation FOrientation = udHorizontal;
    int FPosition = 0;
    int FMin = 0;
    int FMax = 100;
    Button FButtons[2];
    int FActiveButton = -1;
    int FOldActiveButton = -1;
    int FDownButton = -1;
    int FTimerMode = 0;  // 0 none, 1 decrement, 2 increment
    bool FFirstTick = false;
    TRect FUpRect, FActiveUpRect, FDownUpRect, FDownRect, FActiveDownRect, FDownDownRect;
};
