#include "platform/ui/kernel/FormTransparency.h"

#include "platform/ui/kernel/Form.h"

#include <QEvent>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <optional>
#include <vector>

namespace {

// The pixels of `image` (RGB32) not of colour `key`: rows with the same runs make one band, which
// is the form QRegion keeps itself, so an unchanged drawing gives an equal region.
QRegion OpaquePixels(const QImage &image, QRgb key)
{
    using Runs = std::vector<std::pair<int, int>>;  // first and last column of each run
    std::vector<QRect> rects;
    Runs band, row;
    int bandTop = 0;
    for (int y = 0; y <= image.height(); ++y) {
        row.clear();
        if (y < image.height()) {
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width();) {
                if (pixels[x] == key) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < image.width() && pixels[x] != key) ++x;
                row.emplace_back(first, x - 1);
            }
        }
        if (y == image.height() || row != band) {
            for (auto [first, last] : band) rects.emplace_back(QPoint(first, bandTop), QPoint(last, y - 1));
            band.swap(row);
            bandTop = y;
        }
    }
    QRegion region;
    if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

// The mask keeper of one top-level widget: its window region and transparent colour, and the mask
// made of the two. A child of the widget, so it goes with it. After each repaint it draws the
// window again (Qt paints nothing outside the current mask, so the paints alone cannot tell what
// grew into the transparent part) and compares the drawing with the one the mask was made from:
// only the rows that changed are scanned again, and a repaint that changed no pixel (a caret, a
// hover) costs no mask at all.
class WindowMask : public QObject {
public:
    explicit WindowMask(QWidget *window) : QObject(window), FWindow(window) {}

    static WindowMask *Of(QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *keeper = dynamic_cast<WindowMask *>(child)) return keeper;
        return new WindowMask(window);
    }

    void SetShape(const QRegion *region)
    {
        FShape = region ? std::optional<QRegion>(*region) : std::nullopt;
        Apply();
    }

    void SetKey(std::optional<QRgb> key)
    {
        FKey = key;
        FDrawn = QImage();  // a new colour: the mask is made afresh
        Watch();
        Apply();
    }

    void SetClip(std::optional<QRect> screenRect)
    {
        if (screenRect == FClip) return;
        FClip = screenRect;
        Watch();
        Apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every repaint of the window or of anything on it arrives as one update request on the
        // top-level widget; the mask follows once the request has been handled.
        if (watched == FWindow && FKey && !FPending) {
            const QEvent::Type type = event->type();
            if (type == QEvent::UpdateRequest || type == QEvent::Show || type == QEvent::Resize) {
                FPending = true;
                QTimer::singleShot(0, this, [this] { Apply(); });
            }
        }
        // A clipped window's cut follows it at once, so no step of a slide shows what it must not.
        if (watched == FWindow && FClip && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) Apply();
        return false;
    }

private:
    void Watch()
    {
        FWindow->removeEventFilter(this);
        if (FKey || FClip) FWindow->installEventFilter(this);
    }

    // The mask with the clip applied. Qt has no empty mask (an empty region shows the window
    // whole), so a window clipped away entirely keeps one pixel's mask just outside itself.
    void SetMask(QRegion mask)
    {
        if (FClip) {
            mask &= FClip->translated(-FWindow->geometry().topLeft());
            if (mask.isEmpty()) mask = QRegion(-1, -1, 1, 1);
        }
        if (FWindow->mask() != mask) FWindow->setMask(mask);
    }

    // The window drawn whole (its current mask ignored), what nothing draws on counting as
    // transparent; the rows that differ from the kept drawing, which it replaces.
    QRect DrawAgain()
    {
        QImage image(FWindow->size(), QImage::Format_RGB32);
        image.fill(*FKey);
        FWindow->render(&image, QPoint(), QRegion(),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        QRect changed = image.rect();
        if (FDrawn.size() == image.size()) {
            int first = -1, last = -1;
            const auto rowBytes = static_cast<size_t>(image.bytesPerLine());
            for (int y = 0; y < image.height(); ++y) {
                if (std::memcmp(image.constScanLine(y), FDrawn.constScanLine(y), rowBytes) == 0) continue;
                if (first < 0) first = y;
                last = y;
            }
            changed = first < 0 ? QRect() : QRect(0, first, image.width(), last - first + 1);
        }
        FDrawn = image;
        return changed;
    }

    void Apply()
    {
        FPending = false;
        if (!FKey) {
            if (FShape)
                SetMask(*FShape);
            else if (FClip)
                SetMask(FWindow->rect());
            else
                FWindow->clearMask();
            return;
        }
        if (FWindow->size().isEmpty()) return;
        const bool fresh = FDrawn.size() != FWindow->size();
        const QRect rows = DrawAgain();
        if (fresh)
            FOpaque = OpaquePixels(FDrawn, *FKey);
        else if (!rows.isEmpty())  // only the rows that changed are scanned again
            FOpaque = FOpaque.subtracted(rows).united(OpaquePixels(FDrawn.copy(rows), *FKey).translated(rows.topLeft()));
        QRegion mask = FOpaque;
        if (FShape) mask &= *FShape;
        if (mask.isEmpty()) {
            // Qt has no empty mask: a window of nothing but its transparent colour stays whole
            // rather than becoming a window no one can see or click away.
            mask = FShape ? *FShape : QRegion(FWindow->rect());
        }
        SetMask(mask);
    }

    QWidget *FWindow;
    std::optional<QRegion> FShape;  // the window region; none: the whole window
    std::optional<QRgb> FKey;       // the transparent colour; none: drawn whole
    std::optional<QRect> FClip;     // the part of the screen it may show in; none: anywhere
    QImage FDrawn;                  // the window's drawing the mask was made from
    QRegion FOpaque;                // its pixels not of the transparent colour
    bool FPending = false;          // a mask update is queued
};

}  // namespace

void SetTransparentColor(TForm &form, TColor color)
{
    WindowMask::Of(form.Widget())->SetKey(ToQColor(color).rgb());
}

void ClearTransparentColor(TForm &form) { WindowMask::Of(form.Widget())->SetKey(std::nullopt); }

void SetWindowClip(TForm &form, const TRect *screenRect)
{
    WindowMask::Of(form.Widget())->SetClip(screenRect ? std::optional<QRect>(ToQRect(*screenRect)) : std::nullopt);
}

void SetWindowShape(QWidget *window, const QRegion *region) { WindowMask::Of(window)->SetShape(region); }
