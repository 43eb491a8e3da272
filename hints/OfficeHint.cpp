/*
 * Installs an application-wide hint window that paints rich hints for controls publishing the
 * hint-data property: a bold title, an optional picture beside word-wrapped notes, and an optional
 * help line. TOfficeHint, owned by a form, replaces the application's hint window class and
 * OnShowHint handler; the handler records which control the hint is for. The window finds that
 * component again through FindOfficeHint on the main form, sizes itself in ActivateHint from the
 * measurements Paint then draws with, and fills its background with DrawGradient.
 */
#include "hints/OfficeHint.h"

#include <algorithm>

#include "platform/core/SysUtils.h"
#include "platform/gfx/DrawText.h"
#include "platform/gfx/Region.h"
#include "platform/ui/kernel/Form.h"
#include "platform/ui/kernel/WindowFunctions.h"

namespace {

constexpr int kGradientSteps = 64;          // bands of the hint background
constexpr TColor kBorderColor = 0x808080;   // grey rounded border
constexpr int kRegionCorner = 4;            // corner size of the window's rounded region
constexpr int kBorderCorner = 5;            // corner size of the drawn border

// Width and height of a graphic, measuring an encoded picture first.
TSize MeasuredSize(TGraphic &graphic)
{
    // A TGpPicture reports only its last measured size, so it is decoded and measured before Width
    // and Height are read.
    if (auto *picture = dynamic_cast<TGpPicture *>(&graphic))
        picture->GetImageSizes();
    return {graphic.Width(), graphic.Height()};
}

bool HasPicture(const TGraphic *graphic)
{
    return graphic != nullptr && !graphic->Empty();
}

// A line of hint text with a third of its height as spacing.
int SpacedLineHeight(TCanvas &canvas)
{
    const int h = canvas.TextHeight("gh");
    return h + h / 3;
}

}  // namespace

// --- the component -------------------------------------------------------------------------------

TOfficeHint::TOfficeHint(TComponent *owner) : TComponent(owner), FAlive(std::make_shared<bool>(true))
{
    if (dynamic_cast<TForm *>(owner) == nullptr)
        throw Exception("Control parent must be a form!");
    // Refused when the owner already lists two or more TOfficeHint components.
    int instances = 0;
    for (int i = 0; i < owner->ComponentCount(); ++i)
        if (dynamic_cast<TOfficeHint *>(owner->Components(i)) != nullptr)
            ++instances;
    if (instances >= 2)
        throw Exception("Only one instance of TOfficeHint allowed on form");

    if (!IsDesigning()) {
        Application->HintWindowClass = [](TComponent *hintOwner) { return new TOfficeHintWindow(hintOwner); };
        // Switching hints off and on again makes the application build its hint window anew, of
        // the new class.
        Application->SetShowHint(!Application->ShowHint());
        // The second toggle puts ShowHint back to its earlier value, so only the window is
        // rebuilt.
        Application->SetShowHint(!Application->ShowHint());
        // The handler outlives nothing: once this component is freed it does nothing.
        std::weak_ptr<bool> alive = FAlive;
        Application->OnShowHint = [alive, this](std::string &hintStr, bool &canShow, THintInfo &info) {
            if (alive.lock())
                AppShowHint(hintStr, canShow, info);
        };
    }
}

TOfficeHint::~TOfficeHint()
{
    // Dropping the shared flag expires the handler's weak pointer, so the application's OnShowHint
    // stops calling into this freed component.
    FAlive.reset();
    if (HintControl != nullptr)
        HintControl->RemoveFreeNotification(this);
}

std::string TOfficeHint::Version() const
{
    // Each byte of the version number is one part, highest first: 0x01020304 gives 1.2.3.4.
    const uint32_t v = OfficeHintVersionNumber;
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) + "." +
           std::to_string((v >> 8) & 0xFF) + "." + std::to_string(v & 0xFF);
}

void TOfficeHint::Notification(TComponent *component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Forgets the hint control when it is destroyed, so the window does not read a freed control.
    if (operation == opRemove && component == HintControl)
        HintControl = nullptr;
}

void TOfficeHint::AppShowHint(std::string &hintStr, bool &canShow, THintInfo &hintInfo)
{
    // Only one control is watched at a time: the previous one's notification is removed when the
    // hint moves to another control.
    if (HintControl != nullptr && HintControl != hintInfo.HintControl)
        HintControl->RemoveFreeNotification(this);
    HintControl = hintInfo.HintControl;
    // A hint window may paint again later: the control's removal must reach this component.
    if (HintControl != nullptr)
        HintControl->FreeNotification(this);
    if (!PublishesOfficeHint(HintControl))
        return;
    if (TOfficeHintData *data = OfficeHintDataOf(HintControl)) {
        // A hint with neither title nor notes is not shown.
        canShow = !data->Title.empty() || !data->Notes.Text().empty();
        if (canShow)
            hintStr.assign(1, '*');  // the window draws from the object, not from the text
    }
}

TOfficeHint *FindOfficeHint()
{
    TForm *main = Application->MainForm();
    if (main == nullptr)
        return nullptr;
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto *hint = dynamic_cast<TOfficeHint *>(main->Components(i)))
            return hint;
    return nullptr;
}

bool PublishesOfficeHint(TControl *control)
{
    return control != nullptr && control->HasPublishedProperty(OfficeHintPropertyName);
}

TOfficeHintData *OfficeHintDataOf(TControl *control)
{
    if (!PublishesOfficeHint(control))
        return nullptr;
    return dynamic_cast<TOfficeHintData *>(control->GetObjectProp(OfficeHintPropertyName));
}

// --- the hint window -----------------------------------------------------------------------------

bool HasDropShadow(int platform, int major, int minor)
{
    // Only the NT platform at version 5.1 or above gets the shadow class style; otherwise it is
    // cleared.
    return platform == VER_PLATFORM_WIN32_NT && (major > 5 || (major == 5 && minor >= 1));
}

TOfficeHintWindow::TOfficeHintWindow(TComponent *owner) : THintWindow(owner) {}

void TOfficeHintWindow::CreateParams(TCreateParams &params)
{
    THintWindow::CreateParams(params);
    // The border is painted as a rounded rectangle in Paint, so the window's own square border is
    // removed.
    params.Style &= ~WS_BORDER;
    if (HasDropShadow(Win32Platform, Win32MajorVersion, Win32MinorVersion))
        params.WindowClassStyle |= CS_DROPSHADOW;
    else
        params.WindowClassStyle &= ~CS_DROPSHADOW;
}

void TOfficeHintWindow::ActivateHint(const TRect &rect, const std::string &hint)
{
    SetCaption(hint);
    TOfficeHint *office = FindOfficeHint();
    if (office == nullptr)
        return;
    TRect r = rect;
    // Widths: 4 extra pixels always, plus HintWidth for a publishing control; the notes are
    // measured 16 pixels narrower, and narrower again by the picture's width plus 2.
    r.Right += 4;
    if (TControl *control = office->HintControl) {
        if (PublishesOfficeHint(control)) {
            r.Right += office->HintWidth;
            if (TOfficeHintData *data = OfficeHintDataOf(control)) {
                TCanvas &canvas = Canvas();
                canvas.Font = office->Font();
                TRect text = r;
                text.Right -= 16;
                TSize picture{};
                if (HasPicture(data->Picture.get())) {
                    picture = MeasuredSize(*data->Picture);
                    text.Right -= picture.cx + 2;
                }
                // DT_CALCRECT measures instead of drawing: text gets the height the word-wrapped
                // notes need.
                DrawText(canvas, data->Notes.Text(), text, DT_CALCRECT | DT_WORDBREAK);
                // Example: notes 45 high beside a 32-high picture give 45; with a title and help
                // line at text height 15 each adds 15 + 5, so the window grows by 85.
                int height = std::max(text.Height(), picture.cy);
                if (!data->Title.empty())
                    height += SpacedLineHeight(canvas);
                if (data->ShowHelp)
                    height += SpacedLineHeight(canvas);
                r.Bottom += height;
            }
        } else {
            // A control without the property shows the plain caption and gets only 8 extra pixels
            // of height.
            r.Bottom += 8;
        }
    }
    THintWindow::ActivateHint(r, hint);
    SetBounds(r.Left, r.Top, r.Width(), r.Height());
    // The rounded region clips the window's corners to match the painted border.
    HRGN region = CreateRoundRectRgn(0, 0, Width(), Height(), kRegionCorner, kRegionCorner);
    SetWindowRgn(Handle(), region, true);
    DeleteObject(region);
    const TPoint origin = ClientOrigin();
    // Shown topmost at its client origin without activating; SWP_NOSIZE keeps the size set above.
    SetWindowPos(Handle(), HWND_TOPMOST, origin.X, origin.Y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TOfficeHintWindow::Paint()
{
    TOfficeHint *office = FindOfficeHint();
    if (office == nullptr) {
        THintWindow::Paint();
        return;
    }
    TCanvas &canvas = Canvas();
    TRect r = ClientRect();
    DrawGradient(canvas, office->HintColor, office->HintColorTo, false, r, kGradientSteps);

    canvas.Pen.Color = kBorderColor;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsClear;
    canvas.RoundRect(r.Left, r.Top, r.Right - 1, r.Bottom - 1, kBorderCorner, kBorderCorner);

    canvas.Font = office->Font();
    r.Top += 4;
    r.Left += 2;
    TControl *control = office->HintControl;
    if (control == nullptr)
        return;
    if (!PublishesOfficeHint(control)) {
        r.Left += 4;
        DrawText(canvas, Caption(), r, DT_WORDBREAK);
        return;
    }
    TOfficeHintData *data = OfficeHintDataOf(control);
    if (data == nullptr)
        return;

    const TFontStyles regular = canvas.Font.Style();
    canvas.Font.SetStyle(regular + TFontStyles{fsBold});
    TRect text = r;
    InflateRect(text, -4, -4);
    // The title is drawn on one line, cut with an ellipsis and inset 4 pixels; its height plus a
    // third moves the top down, as ActivateHint reserves a spaced line for it.
    const int titleHeight = DrawText(canvas, data->Title, text, DT_SINGLELINE | DT_END_ELLIPSIS);
    r.Top += titleHeight + titleHeight / 3;

    text = r;
    TSize picture{};
    if (HasPicture(data->Picture.get())) {
        picture = MeasuredSize(*data->Picture);
        // The picture is drawn at its own size 4 pixels in, and the notes start that width further
        // right.
        data->Picture->Draw(canvas, Bounds(r.Left + 4, r.Top, picture.cx, picture.cy));
        text.Left += picture.cx;
    }

    canvas.Font.SetStyle(regular);
    text.Left += 8;
    text.Right -= 8;
    const int notesHeight = DrawText(canvas, data->Notes.Text(), text, DT_WORDBREAK);
    // The next section starts below the taller of notes and picture, plus a third of a line.
    r.Top += std::max(notesHeight, picture.cy) + canvas.TextHeight("gh") / 3;

    // The help section opens with a separating line in HintHelpLineColor, then the optional help
    // picture at its own size and the bold help text on one line.
    if (data->ShowHelp) {
        canvas.Pen.Color = office->HintHelpLineColor;
        canvas.Pen.Width = 1;
        canvas.MoveTo(r.Left - 1, r.Top);
        canvas.LineTo(r.Right - 2, r.Top);
        r.Top += 4;
        canvas.Font.SetStyle(regular + TFontStyles{fsBold});
        text = r;
        InflateRect(text, -4, -4);
        TGpPicture &helpPicture = office->HintHelpPicture();
        if (!helpPicture.Empty()) {
            const TSize size = MeasuredSize(helpPicture);
            helpPicture.Draw(canvas, Bounds(text.Left, text.Top, size.cx, size.cy));
            text.Left += size.cx + 4;
        }
        DrawText(canvas, office->HintHelpText, text, DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

void DrawGradient(TCanvas &canvas, TColor from, TColor to, bool horizontal, const TRect &rect, int steps)
{
    if (IsRectEmpty(rect))
        return;
    const int n = steps <= 0 ? 1 : steps;
    const TColor c1 = ColorToRGB(from);
    const TColor c2 = ColorToRGB(to);
    // One band has no second colour to move towards: a plain fill in the first.
    auto change = [&](int a, int b) { return n > 1 ? static_cast<double>(b - a) / (n - 1) : 0.0; };
    // Dividing by n - 1 makes the first band the from colour and the last the to colour: red 0 to
    // 255 over 64 bands moves about 4.05 per band and band 63 reaches 255.
    const double dr = change(GetRValue(c1), GetRValue(c2));
    const double dg = change(GetGValue(c1), GetGValue(c2));
    const double db = change(GetBValue(c1), GetBValue(c2));
    const int extent = horizontal ? rect.Width() : rect.Height();
    // Each band starts at its rounded ideal position and is drawn band + 1 long so rounding leaves
    // no gaps, overlap being clipped to rect; height 100 over 64 steps gives exact 1.5625, band 2,
    // and band 1 spanning 2 to 5.
    const double exact = static_cast<double>(extent) / n;
    const int band = static_cast<int>(Round(exact));
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    canvas.Brush.Style = bsSolid;
    for (int i = 0; i < n; ++i) {
        const TColor color = RGB(GetRValue(c1) + static_cast<int>(Round(i * dr)),
                                 GetGValue(c1) + static_cast<int>(Round(i * dg)),
                                 GetBValue(c1) + static_cast<int>(Round(i * db)));
        const int start = static_cast<int>(Round(i * exact));
        TRect piece = horizontal ? Rect(rect.Left + start, rect.Top, rect.Left + start + band + 1, rect.Bottom)
                                 : Rect(rect.Left, rect.Top + start, rect.Right, rect.Top + start + band + 1);
        if (!IntersectRect(piece, piece, rect))
            continue;
        canvas.Pen.Color = color;
        canvas.Brush.Color = color;
        canvas.Rectangle(piece);
    }
}
