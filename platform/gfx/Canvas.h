// A drawing surface with the framework's canvas semantics over QPainter, without device handles:
// pen, brush and font objects read at each call, exclusive right and bottom edges, lines that
// leave out their end point, text opaque unless the brush is clear, a pen position, raster copy
// modes, and a saved state of clip and origin (what SaveDC, IntersectClipRect, SelectClipRgn,
// SetViewportOrgEx and RestoreDC do on a device context).
// A canvas draws either into an image (a bitmap's canvas) or through a painter lent to it for one
// paint (a window's canvas during WM_PAINT or WM_NCPAINT).
// Coordinates are logical pixels. A surface with more device pixels than logical ones (a window
// or bitmap at scale 2) gets text and shapes at its own resolution, while pictures are enlarged
// pixel by pixel, so a one-pixel line of a skin stays sharp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Brush.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

class QImage;
class QPainter;
class TBitmap;
class TGraphic;
class TRegion;
using HRGN = TRegion *;

using TCopyMode = int;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;    // source
constexpr TCopyMode cmSrcAnd = 0x008800C6;     // source and destination
constexpr TCopyMode cmSrcPaint = 0x00EE0086;   // source or destination
constexpr TCopyMode cmSrcInvert = 0x00660046;  // source xor destination
constexpr TCopyMode cmDstInvert = 0x00550009;  // not destination
constexpr TCopyMode cmBlackness = 0x00000042;  // black
constexpr TCopyMode cmWhiteness = 0x00FF0062;  // white

constexpr TColor CLR_INVALID = -1;  // Pixels outside the surface or on a surface that cannot be read

// A drawing surface with pen, brush, font and pen position.
class TCanvas {
public:
    TCanvas();
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    // Drawing tools; changes take effect at the next call.
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;

    // --- surface ---------------------------------------------------------------------------------
    // Draw into `image` (nullptr detaches), at the image's device pixel ratio. The image must
    // outlive the binding; a bitmap binds its canvas to its own image.
    void SetImage(QImage *image);
    // Draw through `painter` until Detach; the painter's own clip and transform stay underneath.
    void Attach(QPainter *painter);
    void Detach();
    bool HasSurface() const;
    // Ends the painter opened on the image so the image can be read or resized directly.
    void Flush();
    // The surface as an image when it is one (a bitmap, or a painter on an image), else nullptr.
    QImage *SurfaceImage() const;
    // The painter with the canvas state applied, for drawing that has no canvas call; nullptr
    // without a surface.
    QPainter *Painter();

    // --- state: clip and origin ------------------------------------------------------------------
    int SaveDC();                  // pushes clip and origin; returns the depth, from 1
    bool RestoreDC(int saved);     // back to depth saved - 1; a negative value counts from the top
    void IntersectClipRect(const TRect &r);
    void ExcludeClipRect(const TRect &r);
    void SelectClipRgn(HRGN rgn);  // the region (in logical coordinates) becomes the clip; nullptr clears
    TRect ClipRect() const;        // the clip's bounds in logical coordinates, the surface when unclipped
    void SetOrigin(const TPoint &origin);  // logical (0, 0) is drawn at `origin` of the surface
    void OffsetOrigin(int dx, int dy);
    TPoint Origin() const { return FOrigin; }

    // --- drawing ---------------------------------------------------------------------------------
    void FillRect(const TRect &r);                    // with the brush; the pen is not used
    void FrameRect(const TRect &r);                   // one-pixel border in the brush colour
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect &r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int left, int top, int right, int bottom, int width, int height);
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const TRect &r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Polygon(const std::vector<TPoint> &points);  // outlined with the pen, filled with the brush
    void Polyline(const std::vector<TPoint> &points); // joined lines, the last point left out
    void MoveTo(int x, int y);
    void LineTo(int x, int y);                        // from the pen position, the end point left out
    TPoint PenPos() const { return FPenPos; }
    void SetPenPos(const TPoint &p) { FPenPos = p; }
    void DrawFocusRect(const TRect &r);               // dotted inverting frame; twice restores

    TColor Pixels(int x, int y);                      // CLR_INVALID outside or on an unreadable surface
    void SetPixels(int x, int y, TColor color);

    // --- text ------------------------------------------------------------------------------------
    void TextOut(int x, int y, const std::string &text);  // top-left at (x, y); pen position moves to its end
    void TextRect(const TRect &r, int x, int y, const std::string &text);  // clipped to r; opaque fills r
    int TextWidth(const std::string &text);
    int TextHeight(const std::string &text);
    TSize TextExtent(const std::string &text);

    // --- pictures --------------------------------------------------------------------------------
    void Draw(int x, int y, TGraphic &graphic);              // at its own size
    void StretchDraw(const TRect &r, TGraphic &graphic);     // scaled to r
    // Copies `source`'s rectangle (scaled when sizes differ) with CopyMode; the source must be an
    // image surface.
    void CopyRect(const TRect &dest, TCanvas &source, const TRect &sourceRect);
    // Draws `image`'s rectangle `from` into `dest` with CopyMode (nearest-pixel scaling).
    // `from` is in the image's logical pixels (its pixels divided by its device pixel ratio).
    void DrawImage(const TRect &dest, const QImage &image, const TRect &from);
    // Draws `bitmap`'s rectangle `from` into `dest` with CopyMode, its transparent colour left out
    // when the bitmap is transparent.
    void DrawBitmap(const TRect &dest, const TBitmap &bitmap, const TRect &from);

private:
    struct Surface;  // the image or lent painter, the clip and the saved states

    std::unique_ptr<Surface> FSurface;
    TPoint FOrigin;
    TPoint FPenPos;
};
