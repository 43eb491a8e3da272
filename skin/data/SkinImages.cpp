#include "skin/data/SkinImages.h"

#include <algorithm>
#include <vector>

#include <QImage>

namespace {

// The destination's pixel rows, written directly; pieces are clipped to `clip` (the whole bitmap
// unless narrowed to one band).
struct Target {
    std::vector<uint8_t *> rows;
    int width = 0;
    int height = 0;
    int bpp = 0;  // bytes per pixel: 3 or 4
    QImage::Format format = QImage::Format_Invalid;
    TRect clip;
};

// The source picture around the skin rect, in the destination's pixel format. Coordinates passed
// to the drawing helpers are relative to the skin rect's top-left; pixels outside the picture are
// never read (the destination keeps what it had there).
struct Source {
    QImage image;
    int ox = 0;  // skin rect origin in `image`
    int oy = 0;
    bool Empty() const { return image.isNull(); }
};

Target Bind(TBitmap &b, int width, int height)
{
    b.SetSize(std::max(width, 0), std::max(height, 0));
    Target t;
    if (b.Empty())
        return t;
    const QImage &image = b.Image();
    t.format = image.format();
    t.bpp = image.depth() / 8;
    t.width = b.Width();
    t.height = b.Height();
    t.rows.resize(t.height);
    for (int y = 0; y < t.height; ++y)
        t.rows[y] = b.ScanLine(y);
    t.clip = Rect(0, 0, t.width, t.height);
    return t;
}

Source Cut(const TBitmap &sb, const TRect &sr, QImage::Format format)
{
    Source s;
    if (sb.Empty() || format == QImage::Format_Invalid)
        return s;
    const QImage &picture = sb.Image();
    const QRect part = ToQRect(sr).intersected(picture.rect());
    if (part.isEmpty())
        return s;
    s.image = picture.copy(part);
    if (s.image.format() != format)
        s.image = s.image.convertToFormat(format);
    s.ox = sr.Left - part.left();
    s.oy = sr.Top - part.top();
    return s;
}

// Copies the w x h piece at (sx, sy) of the skin rect to (dx, dy), clipped to the target's clip
// and to the picture.
void Blit(Target &t, int dx, int dy, const Source &s, int sx, int sy, int w, int h)
{
    if (s.Empty() || t.rows.empty())
        return;
    sx += s.ox;
    sy += s.oy;
    auto clipStart = [](int &d, int &src, int &len, int lo) {
        if (d < lo) { len -= lo - d; src += lo - d; d = lo; }
    };
    clipStart(dx, sx, w, t.clip.Left);
    clipStart(dy, sy, h, t.clip.Top);
    clipStart(sx, dx, w, 0);
    clipStart(sy, dy, h, 0);
    w = std::min({w, t.clip.Right - dx, s.image.width() - sx});
    h = std::min({h, t.clip.Bottom - dy, s.image.height() - sy});
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y)
        std::copy_n(s.image.constScanLine(sy + y) + sx * t.bpp, static_cast<size_t>(w) * t.bpp,
                    t.rows[dy + y] + dx * t.bpp);
}

// Stretches the piece `from` (skin-rect coordinates) over `to` by nearest pixels, clipped.
void Stretch(Target &t, const TRect &to, const Source &s, const TRect &from)
{
    const int dw = to.Width(), dh = to.Height(), sw = from.Width(), sh = from.Height();
    if (s.Empty() || t.rows.empty() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    const int x0 = std::max(to.Left, t.clip.Left), x1 = std::min(to.Right, t.clip.Right);
    const int y0 = std::max(to.Top, t.clip.Top), y1 = std::min(to.Bottom, t.clip.Bottom);
    if (x0 >= x1 || y0 >= y1)
        return;
    std::vector<int> columns(x1 - x0);  // source column of each destination column, -1 outside
    for (int x = x0; x < x1; ++x) {
        const int c = from.Left + static_cast<int>((2LL * (x - to.Left) + 1) * sw / (2LL * dw)) + s.ox;
        columns[x - x0] = c >= 0 && c < s.image.width() ? c : -1;
    }
    for (int y = y0; y < y1; ++y) {
        const int r = from.Top + static_cast<int>((2LL * (y - to.Top) + 1) * sh / (2LL * dh)) + s.oy;
        if (r < 0 || r >= s.image.height())
            continue;
        const uint8_t *src = s.image.constScanLine(r);
        uint8_t *dst = t.rows[y] + x0 * t.bpp;
        if (t.bpp == 4) {
            const uint32_t *src32 = reinterpret_cast<const uint32_t *>(src);
            uint32_t *dst32 = reinterpret_cast<uint32_t *>(dst);
            for (int i = 0; i < x1 - x0; ++i)
                if (columns[i] >= 0)
                    dst32[i] = src32[columns[i]];
        } else {
            for (int i = 0; i < x1 - x0; ++i)
                if (columns[i] >= 0) {
                    const uint8_t *p = src + columns[i] * 3;
                    dst[i * 3] = p[0];
                    dst[i * 3 + 1] = p[1];
                    dst[i * 3 + 2] = p[2];
                }
        }
    }
}

// Tiles the piece `from` over `to` in rows and columns from its top-left corner; the last tiles
// are cut at the right and bottom. A piece of no size is skipped rather than repeated forever.
void Tile(Target &t, const TRect &to, const Source &s, const TRect &from)
{
    const int pw = from.Width(), ph = from.Height();
    if (pw <= 0 || ph <= 0)
        return;
    for (int y = to.Top; y < to.Bottom; y += ph)
        for (int x = to.Left; x < to.Right; x += pw)
            Blit(t, x, y, s, from.Left, from.Top, std::min(pw, to.Right - x), std::min(ph, to.Bottom - y));
}

// An edge piece over its span: stretched with the flag, else tiled.
void Fill(Target &t, const TRect &to, const Source &s, const TRect &from, bool stretch)
{
    if (stretch)
        Stretch(t, to, s, from);
    else
        Tile(t, to, s, from);
}

// The client piece over NCR: tiled, or stretched by the stretch type.
void FillClient(Target &t, const TRect &ncr, const Source &s, const TRect &cr, bool stretch, TbsStretchType type)
{
    if (ncr.Width() <= 0 || ncr.Height() <= 0 || cr.Width() <= 0 || cr.Height() <= 0)
        return;
    if (!stretch) {
        Tile(t, ncr, s, cr);
        return;
    }
    const TRect saved = t.clip;
    IntersectRect(t.clip, saved, ncr);
    if (type == stFull) {
        Stretch(t, ncr, s, cr);
    } else if (type == stHorz) {
        for (int x = ncr.Left; x < ncr.Right; x += cr.Width())
            Stretch(t, Rect(x, ncr.Top, x + cr.Width(), ncr.Bottom), s, cr);
    } else {
        for (int y = ncr.Top; y < ncr.Bottom; y += cr.Height())
            Stretch(t, Rect(ncr.Left, y, ncr.Right, y + cr.Height()), s, cr);
    }
    t.clip = saved;
}

// A nine-part geometry's points and client rectangle, under the short names the drawing uses.
struct CornerSet {
    TPoint LT, RT, LB, RB;
    TRect CR;
};
CornerSet Corners(const TbsNinePart &p)
{
    return {p.LeftTopPoint, p.RightTopPoint, p.LeftBottomPoint, p.RightBottomPoint, p.ClientRect};
}

// One band of a frame into its own bitmap: the middle piece over [start, end) along the band and
// the fixed pieces at the given places, all in the band's coordinates.
// The builders write the skin's pixels one to one: while they build, the bitmap is at scale 1;
// afterwards it returns to its own scale, each skin pixel becoming a whole square, so what is
// drawn into it later (caption text, buttons) is drawn at the screen's resolution.
class AtPictureScale {
public:
    explicit AtPictureScale(TBitmap &bitmap) : FBitmap(bitmap), FScale(bitmap.Scale()) { FBitmap.SetScale(1); }
    ~AtPictureScale() { FBitmap.SetScale(FScale); }
    AtPictureScale(const AtPictureScale &) = delete;
    AtPictureScale &operator=(const AtPictureScale &) = delete;

private:
    TBitmap &FBitmap;
    int FScale;
};

struct BandPiece {
    TPoint at;
    TRect from;
};

void Band(TBitmap &b, int width, int height, const Source &picture, const TBitmap &sb, const TRect &sr,
          const TRect &middleTo, const TRect &middleFrom, bool stretch, std::initializer_list<BandPiece> fixed)
{
    Target t = Bind(b, width, height);
    const Source s = picture.Empty() || t.format != picture.image.format() ? Cut(sb, sr, t.format) : picture;
    Fill(t, middleTo, s, middleFrom, stretch);
    for (const BandPiece &p : fixed)
        if (p.from.Width() >= 1 && p.from.Height() >= 1)
            Blit(t, p.at.X, p.at.Y, s, p.from.Left, p.from.Top, p.from.Width(), p.from.Height());
}

// A strip along one axis (horizontal: B is length x SR height; else SR width x length): the
// first `lead` and last `trail` pixels of SR copied to its ends, the middle of SR tiled (or
// stretched) between them; a middle of no length is widened to one pixel.
void Strip(bool horizontal, int lead, int trail, TBitmap &B, bool stretch, int length, const TRect &SR,
           const TBitmap &SB)
{
    const int sw = SR.Width(), sh = SR.Height();
    Target t = horizontal ? Bind(B, length, sh) : Bind(B, sw, length);
    if (SB.Empty())
        return;
    const Source s = Cut(SB, SR, t.format);
    // The part of a strip from a to b along the axis, across its whole thickness.
    auto span = [&](int a, int b) { return horizontal ? Rect(a, 0, b, sh) : Rect(0, a, sw, b); };
    const int along = horizontal ? t.width : t.height;
    const int source = horizontal ? sw : sh;
    auto copy = [&](const TRect &from, const TRect &to) {
        Blit(t, to.Left, to.Top, s, from.Left, from.Top, from.Width(), from.Height());
    };
    if (lead > 0)
        copy(span(0, lead), span(0, lead));
    if (trail > 0)
        copy(span(source - trail, source), span(along - trail, along));
    const int middle = std::max(source - lead - trail, 1);
    if (along - trail - lead > 0)
        Fill(t, span(lead, along - trail), s, span(lead, lead + middle), stretch);
}

// The four bands of a frame, each into its own bitmap (see CreateNinePartBorders).
void Borders(TBitmap &TopB, TBitmap &BottomB, TBitmap &LeftB, TBitmap &RightB, int NewWidth, int NewHeight,
             const TbsNinePart &part, const TbsNinePart &placed, const TRect &SR, const TBitmap &SB)
{
    if (SB.Empty())
        return;
    const auto [LT, RT, LB, RB, CR] = Corners(part);
    const auto [NewLT, NewRT, NewLB, NewRB, NCR] = Corners(placed);
    const int sw = SR.Width(), sh = SR.Height();
    const int sideHeight = NCR.Bottom - NCR.Top;
    Source picture;  // cut once for the first band and reused while the pixel formats agree

    auto band = [&](TBitmap &b, int width, int height, const TRect &middleTo, const TRect &middleFrom,
                    bool stretch, std::initializer_list<BandPiece> fixed) {
        {
            const AtPictureScale building(b);
            Band(b, width, height, picture, SB, SR, middleTo, middleFrom, stretch, fixed);
        }
        if (picture.Empty() && !b.Empty())
            picture = Cut(SB, SR, b.Image().format());
    };

    if (NewWidth >= 1 && NCR.Top >= 1 && RT.X - LT.X >= 1)
        band(TopB, NewWidth, NCR.Top, Rect(NewLT.X, 0, NewRT.X, NCR.Top), Rect(LT.X, 0, RT.X, CR.Top),
             part.TopStretch, {{Point(0, 0), Rect(0, 0, LT.X, CR.Top)}, {Point(NewRT.X, 0), Rect(RT.X, 0, sw, CR.Top)}});

    const int bottomHeight = NewHeight - NCR.Bottom;
    if (NewWidth >= 1 && bottomHeight >= 1 && RB.X - LB.X >= 1)
        band(BottomB, NewWidth, bottomHeight, Rect(NewLB.X, 0, NewRB.X, bottomHeight),
             Rect(LB.X, CR.Bottom, RB.X, sh), part.BottomStretch,
             {{Point(0, 0), Rect(0, CR.Bottom, LB.X, sh)}, {Point(NewRB.X, 0), Rect(RB.X, CR.Bottom, sw, sh)}});

    if (sideHeight >= 1 && LB.Y - LT.Y >= 1)
        band(LeftB, NCR.Left, sideHeight, Rect(0, NewLT.Y - NCR.Top, NCR.Left, NewLB.Y - NCR.Top),
             Rect(0, LT.Y, CR.Left, LB.Y), part.LeftStretch,
             {{Point(0, 0), Rect(0, CR.Top, CR.Left, LT.Y)},
              {Point(0, NewLB.Y - NCR.Top), Rect(0, LB.Y, CR.Left, CR.Bottom)}});

    if (sideHeight >= 1 && RB.Y - RT.Y >= 1)
        band(RightB, NewWidth - NCR.Right, sideHeight,
             Rect(0, NewRT.Y - NCR.Top, NewWidth - NCR.Right, NewRB.Y - NCR.Top), Rect(CR.Right, RT.Y, sw, RB.Y),
             part.RightStretch,
             {{Point(0, 0), Rect(CR.Right, CR.Top, sw, RT.Y)},
              {Point(0, NewRB.Y - NCR.Top), Rect(CR.Right, RB.Y, sw, CR.Bottom)}});
}

// The geometry the builders with separate arguments receive, as one value.
TbsNinePart NinePartOf(const TPoint &LT, const TPoint &RT, const TPoint &LB, const TPoint &RB, const TRect &CR,
                       bool clientStretch = false, TbsStretchType stretchType = stFull, bool left = false,
                       bool top = false, bool right = false, bool bottom = false)
{
    TbsNinePart stretching;
    stretching.StretchEffect = clientStretch;
    stretching.StretchType = stretchType;
    stretching.LeftStretch = left;
    stretching.TopStretch = top;
    stretching.RightStretch = right;
    stretching.BottomStretch = bottom;
    return stretching.WithCorners(LT, RT, LB, RB, CR);
}

}  // namespace

void CreateHSkinImage(int LeftOffset, int RightOffset, TBitmap &B, bool Stretch, int NewHeight, int NewWidth,
                      const TRect &SR, const TBitmap &SB)
{
    const AtPictureScale building(B);
    Strip(true, LeftOffset, RightOffset, B, Stretch, NewWidth, SR, SB);
}

void CreateVSkinImage(int TopOffset, int BottomOffset, TBitmap &B, bool Stretch, int NewHeight, int NewWidth,
                      const TRect &SR, const TBitmap &SB)
{
    const AtPictureScale building(B);
    Strip(false, TopOffset, BottomOffset, B, Stretch, NewHeight, SR, SB);
}

namespace {

void NinePart(TBitmap &B, int NewWidth, int NewHeight, const TbsNinePart &part, const TbsNinePart &placed,
              const TRect &SR, const TBitmap &SB, bool DrawClient)
{
    const auto [LT, RT, LB, RB, CR] = Corners(part);
    const auto [NewLT, NewRT, NewLB, NewRB, NCR] = Corners(placed);
    Target t = Bind(B, NewWidth, NewHeight);
    if (RB.X == LT.X || RB.Y == LT.Y || SB.Empty())
        return;
    const Source s = Cut(SB, SR, t.format);
    const int sw = SR.Width(), sh = SR.Height();
    const int w = t.width, h = t.height;

    // Edges, each clipped to its own span of its band.
    auto edge = [&](const TRect &to, const TRect &from, bool stretch) {
        const TRect saved = t.clip;
        IntersectRect(t.clip, saved, to);
        Fill(t, to, s, from, stretch);
        t.clip = saved;
    };
    edge(Rect(NewLT.X, 0, NewRT.X, NCR.Top), Rect(LT.X, 0, RT.X, CR.Top), part.TopStretch);
    edge(Rect(NewLB.X, NCR.Bottom, NewRB.X, h), Rect(LB.X, CR.Bottom, RB.X, sh), part.BottomStretch);
    edge(Rect(0, NewLT.Y, NCR.Left, NewLB.Y), Rect(0, LT.Y, CR.Left, LB.Y), part.LeftStretch);
    edge(Rect(NCR.Right, NewRT.Y, w, NewRB.Y), Rect(CR.Right, RT.Y, sw, RB.Y), part.RightStretch);

    // The fixed end pieces, unscaled; they win where they overlap the edges.
    auto piece = [&](int dx, int dy, const TRect &from) {
        Blit(t, dx, dy, s, from.Left, from.Top, from.Width(), from.Height());
    };
    piece(0, 0, Rect(0, 0, LT.X, CR.Top));
    piece(NewRT.X, 0, Rect(RT.X, 0, sw, CR.Top));
    piece(0, NCR.Top, Rect(0, CR.Top, CR.Left, LT.Y));
    piece(0, NewLB.Y, Rect(0, LB.Y, CR.Left, sh));
    piece(NCR.Right, NCR.Top, Rect(CR.Right, CR.Top, sw, RT.Y));
    piece(NCR.Right, NewRB.Y, Rect(CR.Right, RB.Y, sw, CR.Bottom));
    piece(NCR.Left, NCR.Bottom, Rect(CR.Left, CR.Bottom, LB.X, sh));
    piece(NewRB.X, NCR.Bottom, Rect(RB.X, CR.Bottom, sw, sh));

    if (DrawClient)
        FillClient(t, NCR, s, CR, part.StretchEffect, part.StretchType);
}

}  // namespace

void CreateNinePartImage(TBitmap &B, int NewWidth, int NewHeight, const TbsNinePart &part,
                         const TbsNinePart &placed, const TRect &SR, const TBitmap &SB, bool DrawClient)
{
    const AtPictureScale building(B);
    NinePart(B, NewWidth, NewHeight, part, placed, SR, SB, DrawClient);
}

void CreateSkinImage(const TPoint &LT, const TPoint &RT, const TPoint &LB, TbsStretchType StretchType,
                     bool ClientStretch, bool BottomStretch, bool RightStretch, bool TopStretch, bool LeftStretch,
                     bool DrawClient, int NewHeight, int NewWidth, const TRect &SR, const TBitmap &SB, TBitmap &B,
                     const TRect &NCR, const TPoint &NewRB, const TPoint &NewLB, const TPoint &NewRT,
                     const TPoint &NewLT, const TRect &CR, const TPoint &RB)
{
    // A stretched edge is taken exactly from its source piece in both builders, so the stretch
    // never reads outside the piece; the two are therefore one builder.
    const TbsNinePart part = NinePartOf(LT, RT, LB, RB, CR, ClientStretch, StretchType, LeftStretch, TopStretch,
                                        RightStretch, BottomStretch);
    CreateNinePartImage(B, NewWidth, NewHeight, part, NinePartOf(NewLT, NewRT, NewLB, NewRB, NCR), SR, SB, DrawClient);
}

void CreateSkinImageEx(const TPoint &LT, const TPoint &RT, const TPoint &LB, TbsStretchType StretchType,
                       bool ClientStretch, bool BottomStretch, bool RightStretch, bool TopStretch, bool LeftStretch,
                       bool DrawClient, int NewHeight, int NewWidth, const TRect &SR, const TBitmap &SB, TBitmap &B,
                       const TRect &NCR, const TPoint &NewRB, const TPoint &NewLB, const TPoint &NewRT,
                       const TPoint &NewLT, const TRect &CR, const TPoint &RB)
{
    CreateSkinImage(LT, RT, LB, StretchType, ClientStretch, BottomStretch, RightStretch, TopStretch, LeftStretch,
                    DrawClient, NewHeight, NewWidth, SR, SB, B, NCR, NewRB, NewLB, NewRT, NewLT, CR, RB);
}

void CreateSkinImageByClient(TBitmap &B, const TBitmap &SB, const TRect &SR, bool DrawClient, const TRect &CR)
{
    const int w = B.Width(), h = B.Height();
    const TbsNinePart part = NinePartOf(Point(CR.Left, CR.Top), Point(CR.Right, CR.Top), Point(CR.Left, CR.Bottom),
                                        Point(CR.Right, CR.Bottom), CR, true, stFull, true, true, true, true);
    const TbsNinePart placed = part.Grown(w - SR.Width(), h - SR.Height());
    CreateNinePartImage(B, w, h, part, placed, SR, SB, DrawClient);
}

void CreateNinePartBorders(TbsBorderImages &bands, int width, int height, const TbsNinePart &part,
                           const TbsNinePart &placed, const TRect &SR, const TBitmap &SB)
{
    Borders(bands.Top, bands.Bottom, bands.Left, bands.Right, width, height, part, placed, SR, SB);
}


void CreateSkinBorderImages(const TPoint &LT, const TPoint &RT, const TPoint &LB, bool BottomStretch,
                            bool RightStretch, bool TopStretch, bool LeftStretch, int NewHeight, int NewWidth,
                            const TRect &SR, const TBitmap &SB, TBitmap &BottomB, TBitmap &RightB, TBitmap &TopB,
                            TBitmap &LeftB, const TRect &NCR, const TPoint &NewRB, const TPoint &NewLB,
                            const TPoint &NewRT, const TPoint &NewLT, const TRect &CR, const TPoint &RB)
{
    Borders(TopB, BottomB, LeftB, RightB, NewWidth, NewHeight,
            NinePartOf(LT, RT, LB, RB, CR, false, stFull, LeftStretch, TopStretch, RightStretch, BottomStretch),
            NinePartOf(NewLT, NewRT, NewLB, NewRB, NCR), SR, SB);
}
