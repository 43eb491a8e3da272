// How text reads where it is drawn: within an area of a grab, the fill is the commonest colour and
// the text the pixel there that stands out most from it.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "app/FmMain.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Contrast.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/TreeViewControl.h"
#include "platform/ui/controls/TreeViewWidget.h"
#include "skin/data/SkinData.h"
#include "tests/support/RealInput.h"

struct DrawnColours {
    QRgb Fill = 0;
    double TextContrast = 0;  // 0 for an empty area
};

// Two drawn pixels' contrast by the WCAG formula.
inline double PixelContrast(QRgb a, QRgb b) { return ContrastRatio(FromQColor(QColor(a)), FromQColor(QColor(b))); }

// `area` in the widget's pixels, as the device pixels of a grab taken at the screen's scale.
inline QRect DeviceArea(const QImage &shot, const QRect &area)
{
    const qreal scale = shot.devicePixelRatio();
    return QRect(qRound(area.x() * scale), qRound(area.y() * scale), qRound(area.width() * scale),
                 qRound(area.height() * scale));
}

// `logical`: the area in the widget's pixels (the grab may hold more device pixels).
inline DrawnColours MeasureDrawn(const QImage &shot, const QRect &logical)
{
    const QRect area = DeviceArea(shot, logical);
    std::map<QRgb, int> count;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.rect().contains(x, y)) ++count[shot.pixel(x, y)];
    DrawnColours measured;
    if (count.empty()) return measured;
    measured.Fill = std::max_element(count.begin(), count.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
    for (const auto &[colour, n] : count)
        measured.TextContrast = std::max(measured.TextContrast, PixelContrast(colour, measured.Fill));
    return measured;
}

// The widget as drawn now, once what is queued has run.
inline QImage DrawnShot(QWidget *widget)
{
    realinput::Pump();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How the caption of a node of the main window's tree reads: its row right of the node's picture.
inline DrawnColours MeasureTreeRow(TTreeNode *node)
{
    TreeViewWidget *tree = Fm_Main->TV->TreeWidget();
    QRect row = tree->VisualRect(node);
    row.setLeft(row.left() + (Fm_Main->TV->Images() ? Fm_Main->TV->Images()->Width() : 0) + 4);
    return MeasureDrawn(DrawnShot(tree->viewport()), row);
}

// A selection's fill is drawn in the theme's own highlight (the classic navy in the plain look), at
// most shaded to read: its hue kept, give or take the tint of a focus frame.
inline void ExpectThemesHighlightHue(QRgb fill)
{
    const TbsSkinData *skin = MainSkinData();
    const QColor theme = ToQColor(skin && !skin->Empty ? skin->SkinColors.Highlight : clNavy);
    EXPECT_NEAR(QColor(fill).hsvHue(), theme.hsvHue(), 8) << "drawn in the theme's highlight";
}

// A colour as six hex digits, for a failure to name it.
inline std::string HexColour(QRgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "%06x", colour & 0xffffff);
    return text;
}
