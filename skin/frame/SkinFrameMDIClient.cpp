// The MDI client window as an MDI form's frame sees it: its background (the skin's MDI picture,
// else the form's background picture, else the client part of the frame picture; the work-space
// colour and the logo without a skin), its size passed on to the children, and the area in which
// the children snap and take their minimised places.
#include "skin/frame/SkinFrame.h"

#include "platform/ui/kernel/Application.h"
#include "platform/ui/kernel/WindowFunctions.h"
#include "skin/data/SkinData.h"
#include "skin/data/WinProbes.h"

void TbsSkinFrame::MDIClientProc(TMessage &m)
{
    if (m.Msg == WM_ERASEBKGND) {
        if (auto *canvas = reinterpret_cast<TCanvas *>(m.WParam)) PaintMDIBackground(*canvas);
        m.Result = 1;
        return;
    }
    FMDIClientHook->CallPrevious(m);
    if (m.Msg == WM_SIZE) {
        ResizeMDIChildren();
        if (MDIClientRedrawsOnSize()) RedrawMDIClient();
    }
}

void TbsSkinFrame::PaintMDIBackground(TCanvas &canvas)
{
    if (!FSkinLoaded) {
        PaintMDIBGDefault(canvas);
        return;
    }
    const TRect client = FForm.MDIClient()->ClientRect();
    // A picture index that names no picture falls through to the next choice rather than to nothing.
    if (const TBitmap *picture = FSD->GetActivePicture(FSD->MDIBGPictureIndex))
        PaintMDIBGSkin(canvas, *picture);
    else if (const TBitmap *formPicture = FSD->GetActivePicture(FSD->BGPictureIndex))
        FillWithPicture(canvas, *formPicture, client, FSD->Frame.StretchEffect, FSD->Frame.StretchType);
    else
        PaintBGClientPart(canvas, client);
}

void TbsSkinFrame::PaintMDIBGSkin(TCanvas &canvas, const TBitmap &picture)
{
    FillWithPicture(canvas, picture, FForm.MDIClient()->ClientRect(), FSD->MDIBGStretchEffect, FSD->MDIBGStretchType);
}

void TbsSkinFrame::PaintMDIBGDefault(TCanvas &canvas)
{
    const TRect client = FForm.MDIClient()->ClientRect();
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clAppWorkSpace;
    canvas.FillRect(client);
    PaintLogo(canvas, client);
}

bool TbsSkinFrame::MDIClientRedrawsOnSize() const
{
    if (!LogoBitMap.Empty()) return true;
    if (!FSkinLoaded) return false;
    return FSD->MDIBGPictureIndex == -1 ? FSD->Frame.StretchEffect : FSD->MDIBGStretchEffect;
}

void TbsSkinFrame::RedrawMDIClient()
{
    if (TWinControl *client = FForm.MDIClient()) RedrawWindow(client->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

TRect TbsSkinFrame::MagneticArea() const
{
    TForm *mdiForm = Application->MainForm();
    if (FForm.FormStyle() == fsMDIChild && mdiForm && mdiForm->MDIClient()) {
        TRect area = GetMDIWorkArea();
        const TPoint origin = mdiForm->MDIClient()->ClientOrigin();
        OffsetRect(area, origin.X, origin.Y);
        return area;
    }
    TRect area;
    GetMonitorWorkArea(FForm.Handle(), true, area);
    return area;
}

std::vector<TForm *> TbsSkinFrame::MinimizedPlaceNeighbours() const
{
    std::vector<TForm *> out;
    TForm *mainForm = Application->MainForm();
    if (FForm.FormStyle() == fsMDIChild) {
        for (int i = 0; mainForm && i < mainForm->MDIChildCount(); ++i)
            if (mainForm->MDIChildren(i) != &FForm) out.push_back(mainForm->MDIChildren(i));
        return out;
    }
    // MDI children stand in their client window's coordinates, not the screen's.
    for (int i = 0; i < Application->FormCount(); ++i)
        if (TForm *form = Application->Forms(i); form != &FForm && form != mainForm && form->FormStyle() != fsMDIChild)
            out.push_back(form);
    return out;
}
