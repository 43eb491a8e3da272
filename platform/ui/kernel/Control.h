// TControl: the base of every visible part. Bounds kept by the layer (a Part that sets Width reads
// it back at once), parent, visibility, caption, hint, font and colour, alignment, mouse events,
// dragging, and the message path: a replaceable WindowProc (default WndProc), Perform to deliver a
// message synchronously, Dispatch to the class's own handlers and DefaultHandler for what no one
// handles. Every control also has a Qt widget; a windowless control (TGraphicControl) has no handle.
#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/kernel/Component.h"
#include "platform/ui/kernel/Messages.h"
#include "platform/ui/kernel/SizeConstraints.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;
class TWinControl;
class TPopupMenu;
class TCanvas;
class TBasicAction;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

using TAnchors = unsigned;
constexpr TAnchors akLeft = 0x1;    // keeps its distance to the parent's left edge
constexpr TAnchors akTop = 0x2;     // keeps its distance to the top edge
constexpr TAnchors akRight = 0x4;   // keeps its distance to the right edge
constexpr TAnchors akBottom = 0x8;  // keeps its distance to the bottom edge

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = unsigned;
constexpr TShiftState ssShift = 0x01;   // Shift held
constexpr TShiftState ssAlt = 0x02;     // Alt held
constexpr TShiftState ssCtrl = 0x04;    // Ctrl held
constexpr TShiftState ssLeft = 0x08;    // left button held
constexpr TShiftState ssRight = 0x10;   // right button held
constexpr TShiftState ssMiddle = 0x20;  // middle button held
constexpr TShiftState ssDouble = 0x40;  // the press is a double click

// Cursor shapes (the framework's numbers).
using TCursor = int;
constexpr TCursor crDefault = 0;     // the parent's or the arrow
constexpr TCursor crArrow = -2;      // arrow
constexpr TCursor crCross = -3;      // cross hair
constexpr TCursor crIBeam = -4;      // text
constexpr TCursor crSizeNESW = -6;   // diagonal sizing
constexpr TCursor crSizeNS = -7;     // vertical sizing
constexpr TCursor crSizeNWSE = -8;   // diagonal sizing
constexpr TCursor crSizeWE = -9;     // horizontal sizing
constexpr TCursor crHourGlass = -11; // busy
constexpr TCursor crDrag = -12;      // dragging, a drop accepted
constexpr TCursor crNoDrop = -13;    // dragging, no drop here
constexpr TCursor crHSplit = -14;    // splitter between columns
constexpr TCursor crVSplit = -15;    // splitter between rows
constexpr TCursor crNo = -18;        // not allowed
constexpr TCursor crHandPoint = -21; // link

enum TDragMode { dmManual, dmAutomatic };
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// Control style flags.
using TControlStyle = unsigned;
constexpr TControlStyle csAcceptsControls = 0x01;  // may be a parent of other controls
constexpr TControlStyle csCaptureMouse = 0x02;     // captures the mouse while a button is down
constexpr TControlStyle csClickEvents = 0x04;      // a press and release on it is a click
constexpr TControlStyle csOpaque = 0x08;           // covers its whole rectangle; nothing is erased
constexpr TControlStyle csDoubleClicks = 0x10;     // double clicks arrive as such
constexpr TControlStyle csSetCaption = 0x20;       // the name becomes the caption while designing

using TWndMethod = std::function<void(TMessage &message)>;
using TMouseEvent = std::function<void(TObject *sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject *sender, TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(TObject *sender, int &key, TShiftState shift)>;       // key 0: swallowed
using TKeyPressEvent = std::function<void(TObject *sender, char32_t &key)>;              // key 0: swallowed
using TDragOverEvent = std::function<void(TObject *sender, TObject *source, int x, int y, TDragState state, bool &accept)>;
using TDragDropEvent = std::function<void(TObject *sender, TObject *source, int x, int y)>;
using TEndDragEvent = std::function<void(TObject *sender, TObject *target, int x, int y)>;
using TContextPopupEvent = std::function<void(TObject *sender, TPoint mousePos, bool &handled)>;

// A visible part of a window: bounds, parent, look, mouse handling and its message path.
class TControl : public TComponent {
public:
    explicit TControl(TComponent *owner);
    ~TControl() override;

    // --- messages --------------------------------------------------------------------------------
    // The control's window procedure; replaceable (a frame swaps in its own and calls the saved one).
    TWndMethod WindowProc;
    // Sends a message through WindowProc at once and returns its Result.
    LRESULT Perform(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // The default window procedure: the framework's general handling, then Dispatch.
    virtual void WndProc(TMessage &message);
    // The class's own message handlers; overrides handle their messages and pass the rest to the
    // inherited Dispatch, the base ends in DefaultHandler.
    virtual void Dispatch(TMessage &message);
    // What happens to a message nobody handled (Qt's own handling for one that came from Qt).
    virtual void DefaultHandler(TMessage &message);

    // --- parent and bounds -----------------------------------------------------------------------
    TWinControl *Parent() const { return FParent; }
    virtual void SetParent(TWinControl *parent);
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect &r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    virtual TRect ClientRect() const;  // (0, 0, client width, client height)
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    virtual void SetClientWidth(int width);
    virtual void SetClientHeight(int height);
    virtual TPoint ClientOrigin() const;  // screen position of the client area's (0, 0)
    TPoint ClientToScreen(const TPoint &p) const;
    TPoint ScreenToClient(const TPoint &p) const;

    const TSizeConstraints &Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints &constraints);  // the present size is brought within them

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);

    // --- state and look --------------------------------------------------------------------------
    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Showing() const;  // visible, and every parent too
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string &text) { SetText(text); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string &text);
    const std::string &Hint() const { return FHint; }
    void SetHint(const std::string &hint) { FHint = hint; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool v);
    TFont &Font() { return FFont; }
    const TFont &Font() const { return FFont; }
    void SetFont(const TFont &font) { FFont = font; }
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool v);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    TPopupMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu *menu);
    void SetDragMode(TDragMode mode) { FDragMode = mode; }
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle style) { FControlStyle = style; }
    TBasicAction *Action() const { return FAction; }
    void SetAction(TBasicAction *action);

    void Invalidate();
    void Update();
    void Repaint();
    void Refresh() { Repaint(); }
    void BringToFront();
    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    // --- dragging --------------------------------------------------------------------------------
    // Starts dragging this control; `immediately` false waits until the mouse has moved 5 pixels.
    void BeginDrag(bool immediately);
    bool Dragging() const;

    // --- events (fired only when assigned) -------------------------------------------------------
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TEndDragEvent OnEndDrag;
    TNotifyEvent OnStartDrag;
    TContextPopupEvent OnContextPopup;

    virtual void Click();  // runs the action when one is linked, else OnClick
    virtual void DblClick();

    // --- the Qt side -----------------------------------------------------------------------------
    QWidget *Widget() const;
    // A Qt event must not reach a control whose window is being torn down.
    bool DeliveryBlocked() const;
    // The drag-over and drop handling as a drop target (used by the drag engine).
    virtual void DragOver(TObject *source, int x, int y, TDragState state, bool &accept);
    virtual void DragDrop(TObject *source, int x, int y);
    // The linked action's caption, hint, enabled and visible state become the control's; with
    // checkDefaults only where the control still has its default (empty caption and hint, enabled,
    // visible). SetAction calls it for a TAction.
    virtual void ActionChange(TObject *sender, bool checkDefaults);

protected:
    // Takes over `widget` as this control's Qt side (once, from the concrete class's constructor).
    void AttachWidget(QWidget *widget, unsigned watchKinds = ~0u);
    virtual void SetTextValue(const std::string &text);  // stores the caption (WM_SETTEXT default)
    virtual std::string GetText() const;
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Resize();
    virtual void FontChanged();   // the font changed: applied to the widget
    virtual void ColorChanged();  // the colour changed: applied to the widget
    virtual void VisibleChanging() {}
    // Where a pop-up menu asked for from the keyboard (Shift+F10, the Menu key) opens, in client
    // coordinates: the middle; a control with a current item or a caret opens it there.
    virtual TPoint KeyboardPopupPoint();
    // The parent's client widget where this control's widget lives.
    QWidget *ParentWidget() const;
    // Places the widget at the stored bounds.
    virtual void ApplyGeometry();
    void RequestAlign();
    // Qt asks the widget to paint: the control paints through its messages.
    virtual void PaintRequested();

    bool FTopLevel = false;  // the widget is a window of its own (forms, hint windows)
    bool FVisible = true;
    bool FParentColor = false;
    bool FColorFillsField = false;  // an input widget: Color is the background of its text area
    bool FClickPending = false;  // a press on the control waits for its release to be a click

    std::string FText;
    TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csDoubleClicks;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    friend class TWinControl;
    friend class ControlSurface;

    void ParentFontChanged();
    void ParentColorChanged();
    void ParentShowHintChanged();
    void ApplyCursor();
    void ApplyTextColor();
    void ApplyFieldColor();
    void ApplyVisibility();

    TWinControl *FParent = nullptr;
    struct QtSide;  // the Qt widget, kept where Qt is known
    std::unique_ptr<QtSide> FQt;
    TSizeConstraints FConstraints;
    TAlign FAlign = alNone;
    TAnchors FAnchors = akLeft | akTop;
    TRect FAnchorRules;  // distances to the parent's edges when the anchors were last taken
    bool FEnabled = true;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TFont FFont;
    bool FParentFont = true;
    TColor FColor = clWindow;
    TCursor FCursor = crDefault;
    TPopupMenu *FPopupMenu = nullptr;
    TDragMode FDragMode = dmManual;
    TBasicAction *FAction = nullptr;
};

// A control without a window of its own: no handle, reached only through Perform; paints through
// its Canvas in Paint.
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent *owner);
    ~TGraphicControl() override;
    TCanvas &Canvas();

protected:
    void Dispatch(TMessage &message) override;
    void PaintRequested() override;
    virtual void Paint() {}

private:
    TCanvas *FCanvas;
};

// Shift state of Qt's current keyboard modifiers and mouse buttons.
TShiftState KeyboardShiftState();
// Shift, Ctrl and Alt held now, asked of the window system: for a report that came from outside
// the program's own input (the notification area's clicks).
TShiftState HeldKeysNow();
