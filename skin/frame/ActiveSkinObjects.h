// The interactive parts of a skinned frame: caption buttons, the caption, animated pictures and
// free user areas, one object per object descriptor of the skin (six plain caption buttons in the
// built-in look). The frame owns them, routes the non-client mouse to them, runs their morph and
// animation steps and lets them draw themselves into the frame's border pictures.
#pragma once

#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Control.h"
#include "skin/data/SkinDescriptorBase.h"

class TbsSkinFrame;
class TbsSkinData;
class TMenuItem;
class TbsDataSkinObject;
class TbsDataSkinButton;
class TbsDataSkinStdButton;
class TbsDataSkinAnimate;
class TbsDataSkinCaption;

constexpr double kMorphStep = 0.2;  // one morph step every 25 ms: five steps from one look to the other

// Base of every frame object: its looks, its place and its hot state.
class TbsActiveSkinObject {
public:
    TbsActiveSkinObject(TbsSkinFrame &frame, const TbsDataSkinObject *data);
    virtual ~TbsActiveSkinObject() = default;
    TbsActiveSkinObject(const TbsActiveSkinObject &) = delete;
    TbsActiveSkinObject &operator=(const TbsActiveSkinObject &) = delete;

    virtual bool MorphFinished() const;
    // Draws the object at ObjectRect; without `force` a look the frame picture already shows is
    // left alone.
    virtual void Draw(TCanvas &canvas, bool force);
    virtual void DblClick() {}
    virtual void MouseDown(int x, int y, TMouseButton button);
    virtual void MouseUp(int x, int y, TMouseButton button);
    virtual void MouseMove(int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();

    // Morphing may run: asked for, a skin loaded and skin effects on.
    bool CanMorphing() const;
    void ReDraw();
    TRect ScreenRect() const;  // ObjectRect on the screen: where a menu of the object hangs from

    TbsSkinFrame &Parent;
    double MorphKf = 0;
    bool MouseIn = false;
    const TBitmap *Picture = nullptr;        // the skin's frame picture
    const TBitmap *ActivePicture = nullptr;  // nil when the descriptor's index is outside the list
    TbsSkinData *SkinData = nullptr;
    std::string IDName;
    std::string Hint;
    TRect SkinRect;
    TRect ActiveSkinRect;
    TRect InActiveSkinRect;
    TRect ObjectRect;
    bool Active = false;
    bool Morphing = false;
    TbsMorphKind MorphKind = mkDefault;
    bool Enabled = true;
    bool Visible = true;
    bool SkinRectInAPicture = false;

protected:
    // The normal look's picture: the active picture when the look lies there, else the frame's.
    const TBitmap *NormalPicture() const { return SkinRectInAPicture ? ActivePicture : Picture; }
    // Blends `from` and `to` (both from their pictures) by MorphKf and draws the result.
    void DrawMorph(TCanvas &canvas, const TBitmap *fromPicture, const TRect &from, const TBitmap *toPicture,
                   const TRect &to);
};

// A free area of the frame that the program paints itself (OnPaintEvent).
class TbsUserObject : public TbsActiveSkinObject {
public:
    using TbsActiveSkinObject::TbsActiveSkinObject;
    void Draw(TCanvas &canvas, bool force) override;
};

// A frame button with a pressed look.
class TbsSkinButtonObject : public TbsActiveSkinObject {
public:
    TbsSkinButtonObject(TbsSkinFrame &frame, const TbsDataSkinButton *data);

    bool MorphFinished() const override;
    void Draw(TCanvas &canvas, bool force) override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void SetDown(bool value);

    bool Down = false;
    // The menu a press pops up (the item's children), set by the program; not owned.
    TMenuItem *MenuItem = nullptr;
    bool PopupUp = false;  // the menu opens above the button rather than below
    bool HasMenu = false;  // its menu is open: the button stays down until the menu closes
    TRect DisableSkinRect;
    TRect DownSkinRect;
};

// A caption button with a command (close, maximise, minimise, system menu, roll-up, tray).
class TbsSkinStdButtonObject : public TbsSkinButtonObject {
public:
    TbsSkinStdButtonObject(TbsSkinFrame &frame, const TbsDataSkinStdButton *data);
    // A button of the built-in look: no descriptor, placed by the frame.
    TbsSkinStdButtonObject(TbsSkinFrame &frame, const std::string &idName, TbsStdCommand command);

    void Draw(TCanvas &canvas, bool force) override;
    void DblClick() override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void MouseEnter() override;

    TbsStdCommand Command = cmDefault;
    TRect RestoreRect, RestoreActiveRect, RestoreInActiveRect, RestoreDownRect;
    bool FromDescriptor = false;

private:
    void DrawDefault(TCanvas &canvas);
    bool DrawsDefault() const;  // drawn in the built-in look, whose hot face has no skin picture
    bool RestoreForm() const;  // the button shows its restore look now
};

// A strip of frames side by side in the active picture; with ButtonStyle it is a caption button
// whose frames run forwards on entering and backwards on leaving.
class TbsSkinAnimateObject : public TbsActiveSkinObject {
public:
    TbsSkinAnimateObject(TbsSkinFrame &frame, const TbsDataSkinAnimate *data);

    void Draw(TCanvas &canvas, bool force) override;
    void DblClick() override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseUp(int x, int y, TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // One step of 25 ms; false when the animation did not move.
    bool AnimateStep();
    void Start(bool increasing);

    int FrameIndex = 1;  // from 1
    int CountFrames = 1;
    int TimerInterval = 50;
    int Elapsed = 0;
    bool Running = false;
    bool Increasing = false;
    bool Cycle = false;
    bool ButtonStyle = false;
    bool Down = false;
    // The menu a command-4 button pops up on release (the item's children), set by the program;
    // not owned.
    TMenuItem *MenuItem = nullptr;
    bool MenuOpen = false;
    TbsStdCommand Command = cmDefault;
    TRect DownSkinRect;
    TRect RestoreRect, RestoreActiveRect, RestoreDownRect, RestoreInActiveRect;

private:
    bool RestoreForm() const;
};

// The caption: the form's caption text over the caption's looks.
class TbsSkinCaptionObject : public TbsActiveSkinObject {
public:
    TbsSkinCaptionObject(TbsSkinFrame &frame, const TbsDataSkinCaption *data);

    void Draw(TCanvas &canvas, bool force) override;
    // The caption in two steps, for an inactive frame an effect goes over: all but the letters of
    // its text, then the letters alone (canvas in window coordinates, like Draw's), so the effect
    // leaves them as sharp and as coloured as the skin draws them.
    void DrawBehindLetters(TCanvas &canvas);
    void DrawLetters(TCanvas &canvas);
    // The pointer over the caption: only MouseIn and the events. Its active look is the window's
    // (SetCaptionActive), which the pointer leaves alone.
    void MouseEnter() override;
    void MouseLeave() override;
    // One animation step of 25 ms; false when nothing moved.
    bool AnimateStep();

    const TbsDataSkinCaption &Data;
    int FrameIndex = 0;
    int Elapsed = 0;
    bool AnimationRunning = false;

private:
    void DrawFace(TCanvas &canvas, bool letters);
    TRect TextRect() const;  // where the text goes, in the caption's own coordinates
    // The plate behind the text and (with `letters`) the text, in `textRect` of the canvas.
    void DrawText(TCanvas &canvas, const TRect &textRect, bool plate, bool letters);
};

// Copies `source` of `picture` to `dest` of the canvas; nothing for a missing picture, a null
// rectangle or a rectangle outside the picture.
void DrawSkinPart(TCanvas &canvas, const TRect &dest, const TBitmap *picture, const TRect &source);
