#include "platform/ui/FormTransparency.h"

#include "platform/ui/Form.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <algorithm>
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
// made of the two. A child of the widget, so it goes with it. It keeps the window's last drawing:
// a resize or a first show draws it whole again; a repaint draws again only the part that was
// repainted, and the mask is worked out again only when that part's pixels changed (a caret or a
// hover repainting the same pixels costs one small drawing, no mask).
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
        FWhole = true;
        Apply();
    }

    void SetKey(std::optional<QRgb> key)
    {
        // Paints of every widget on the window tell which part of the drawing changed.
        if (key && !FKey) qApp->installEventFilter(this);
        if (!key && FKey) qApp->removeEventFilter(this);
        FKey = key;
        FWhole = true;
        Apply();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FKey || FDrawing || !watched->isWidgetType()) return false;
        const QEvent::Type type = event->type();
        if (watched == FWindow && (type == QEvent::Show || type == QEvent::Resize)) {
            FWhole = true;
            Schedule();
        } else if (type == QEvent::Paint) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->window() != FWindow) return false;
            const QPoint offset = w == FWindow ? QPoint() : w->mapTo(FWindow, QPoint());
            FDirty += static_cast<QPaintEvent *>(event)->region().translated(offset);
            Schedule();
        }
        return false;
    }

private:
    void Schedule()
    {
        if (FPending) return;
        FPending = true;
        QTimer::singleShot(0, this, [this] { Apply(); });
    }

    // The window drawn (its current mask ignored) within `part`, what nothing draws on counting as
    // transparent.
    QImage Draw(const QRect &part)
    {
        QImage image(part.size(), QImage::Format_RGB32);
        image.fill(*FKey);
        FDrawing = true;
        FWindow->render(&image, QPoint(), QRegion(part),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        FDrawing = false;
        return image;
    }

    // Takes the drawing of the repainted part: the rows whose pixels changed (empty when none did).
    QRect TakeRepaintedPart()
    {
        const QRect part = FDirty.boundingRect() & FWindow->rect();
        FDirty = QRegion();
        if (part.isEmpty()) return {};
        const QImage piece = Draw(part);
        int first = -1, last = -1;
        for (int y = 0; y < part.height(); ++y) {
            auto *kept = reinterpret_cast<QRgb *>(FDrawn.scanLine(part.top() + y)) + part.left();
            const auto *now = reinterpret_cast<const QRgb *>(piece.constScanLine(y));
            if (std::equal(now, now + part.width(), kept)) continue;
            std::copy(now, now + part.width(), kept);
            if (first < 0) first = y;
            last = y;
        }
        if (first < 0) return {};
        return QRect(0, part.top() + first, FDrawn.width(), last - first + 1);
    }

    void Apply()
    {
        FPending = false;
        if (!FKey) {
            FDrawn = QImage();
            if (FShape)
                FWindow->setMask(*FShape);
            else
                FWindow->clearMask();
            return;
        }
        if (FWindow->size().isEmpty()) return;
        if (FWhole || FDrawn.size() != FWindow->size()) {
            FWhole = false;
            FDirty = QRegion();
            FDrawn = Draw(FWindow->rect());
            FOpaque = OpaquePixels(FDrawn, *FKey);
        } else {
            // Only the rows that changed are scanned again.
            const QRect rows = TakeRepaintedPart();
            if (rows.isEmpty()) return;
            FOpaque = FOpaque.subtracted(rows).united(OpaquePixels(FDrawn.copy(rows), *FKey).translated(rows.topLeft()));
        }
        QRegion mask = FOpaque;
        if (FShape) mask &= *FShape;
        if (mask.isEmpty()) {
            // Qt has no empty mask: a window of nothing but its transparent colour stays whole
            // rather than becoming a window no one can see or click away.
            mask = FShape ? *FShape : QRegion(FWindow->rect());
        }
        if (FWindow->mask() != mask) FWindow->setMask(mask);
    }

    QWidget *FWindow;
    std::optional<QRegion> FShape;  // the window region; none: the whole window
    std::optional<QRgb> FKey;       // the transparent colour; none: drawn whole
    QImage FDrawn;                  // the window's drawing the mask was made from
    QRegion FOpaque;                // its pixels not of the transparent colour
    QRegion FDirty;                 // repainted since, window coordinates
    bool FWhole = true;             // the whole window is to be drawn again
    bool FPending = false;          // a mask update is queued
    bool FDrawing = false;          // the keeper draws the window itself: its paints are not news
};

}  // namespace

void SetTransparentColor(TForm &form, TColor color)
{
    WindowMask::Of(form.Widget())->SetKey(ToQColor(color).rgb());
}

void ClearTransparentColor(TForm &form) { WindowMask::Of(form.Widget())->SetKey(std::nullopt); }

void SetWindowShape(QWidget *window, const QRegion *region) { WindowMask::Of(window)->SetShape(region); }
