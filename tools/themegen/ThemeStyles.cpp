#include "ThemeStyle.h"

namespace {

ThemeStyle Corner()
{
    ThemeStyle s;
    s.name = "Corner";
    s.comments = "Square and dark, with an amber accent";
    s.captionTop = QColor(0x3a, 0x3d, 0x42);
    s.captionBottom = QColor(0x24, 0x26, 0x2a);
    s.inactiveTop = s.inactiveBottom = QColor(0x33, 0x35, 0x39);
    s.border = QColor(0x10, 0x11, 0x13);
    s.borderLight = QColor(0x4b, 0x4f, 0x55);
    s.frameFace = QColor(0x24, 0x26, 0x2a);
    s.face = QColor(0x2f, 0x32, 0x36);
    s.window = QColor(0x3a, 0x3d, 0x42);
    s.text = QColor(0xe8, 0xe8, 0xe8);
    s.disabledText = QColor(0x80, 0x84, 0x8a);
    s.captionText = QColor(0xf2, 0xf2, 0xf2);
    // The inactive frame turns to its negative, the caption's text is drawn after it: dark on the
    // light label, over a light shadow, as the negative of the active caption.
    s.inactiveCaptionText = QColor(0x6f, 0x6b, 0x65);
    s.inactiveShadow = QColor(0xef, 0xee, 0xec);
    s.accent = QColor(0xe0, 0x8a, 0x2e);
    s.accentText = QColor(0x1a, 0x1a, 0x1a);
    s.buttonTop = QColor(0x48, 0x4c, 0x52);
    s.buttonBottom = QColor(0x3a, 0x3d, 0x42);
    s.buttonBorder = QColor(0x14, 0x15, 0x17);
    s.hotTop = QColor(0x58, 0x5d, 0x64);
    s.hotBottom = QColor(0x48, 0x4c, 0x52);
    s.downTop = QColor(0x2a, 0x2c, 0x30);
    s.downBottom = QColor(0x33, 0x35, 0x39);
    s.glyph = QColor(0xc8, 0xcb, 0xd0);
    s.glyphHot = QColor(0xff, 0xff, 0xff);
    s.closeHot = QColor(0xc4, 0x2b, 0x1c);
    s.captionHeight = 24;
    s.borderWidth = 3;
    s.shape = ButtonShape::Flat;
    s.captionShadow = true;
    s.autoInactive = true;
    s.inactiveEffect = "ieinvert";  // an inactive window turns to its negative: only the active one is dark
    s.menuImageColor = true;
    s.captionPlate = CaptionPlate::AroundText;  // the caption stands on a square label
    return s;
}

ThemeStyle Creative()
{
    ThemeStyle s;
    s.name = "Creative";
    s.comments = "Warm terracotta and cream";
    // Deep enough that the cream caption text reads at 4.5:1 from the gradient's top.
    s.captionTop = QColor(0xb8, 0x56, 0x2c);
    s.captionBottom = QColor(0x8c, 0x3c, 0x1a);
    s.inactiveTop = QColor(0xe0, 0xc4, 0xae);
    s.inactiveBottom = QColor(0xc9, 0xa4, 0x8a);
    s.border = QColor(0x6e, 0x32, 0x18);
    s.borderLight = QColor(0xf4, 0xb0, 0x80);
    s.frameFace = QColor(0xa4, 0x4e, 0x28);
    s.face = QColor(0xf7, 0xec, 0xdc);
    s.window = QColor(0xff, 0xfa, 0xf2);
    s.text = QColor(0x4a, 0x2a, 0x18);
    s.disabledText = QColor(0xb0, 0x98, 0x88);
    s.captionText = QColor(0xff, 0xf8, 0xee);
    // The inactive frame is the active one gone grainy: its caption stays light to read on it.
    s.inactiveCaptionText = QColor(0xff, 0xf0, 0xe0);
    // Deep enough that white text reads on a hot menu row, from the plate's lighter top.
    s.accent = QColor(0x8b, 0x45, 0x22);
    s.accentText = QColor(0xff, 0xff, 0xff);
    s.buttonTop = QColor(0xff, 0xf4, 0xe4);
    s.buttonBottom = QColor(0xee, 0xd6, 0xba);
    s.buttonBorder = QColor(0xa8, 0x6a, 0x42);
    s.hotTop = QColor(0xff, 0xe6, 0xc8);
    s.hotBottom = QColor(0xf5, 0xc0, 0x8e);
    s.downTop = QColor(0xe6, 0xb0, 0x80);
    s.downBottom = QColor(0xf2, 0xc8, 0xa0);
    s.glyph = QColor(0xff, 0xf0, 0xe0);
    s.glyphHot = QColor(0x6e, 0x32, 0x18);
    s.closeHot = QColor(0xfa, 0xe0, 0xc8);
    s.captionHeight = 26;
    s.borderWidth = 4;
    s.shape = ButtonShape::Rounded;
    s.fontName = "Arial";
    s.seeThroughMenuBar = true;
    s.morph = true;
    s.morphKind = "mkgradient";
    s.captionMorphKind = "mkleftgradient";
    s.menuMorphKind = "mkrightgradient";
    s.autoInactive = true;
    s.inactiveEffect = "ienoise";  // the frame goes grainy, as unglazed clay
    s.ruledBackground = true;      // cream notepaper behind the windows' controls
    return s;
}

ThemeStyle MossLine()
{
    ThemeStyle s;
    s.name = "MossLine";
    s.comments = "Moss green with rounded corners";
    // Deep enough that the white caption text reads at 4.5:1 from the gradient's top.
    s.captionTop = QColor(0x55, 0x7f, 0x35);
    s.captionBottom = QColor(0x3c, 0x5e, 0x24);
    s.inactiveTop = QColor(0xb4, 0xc4, 0xa4);
    s.inactiveBottom = QColor(0x94, 0xa8, 0x84);
    s.border = QColor(0x2c, 0x44, 0x1c);
    s.borderLight = QColor(0xa6, 0xc8, 0x84);
    s.frameFace = QColor(0x4a, 0x6e, 0x30);
    s.face = QColor(0xec, 0xf1, 0xe4);
    s.window = QColor(0xfb, 0xfd, 0xf7);
    s.text = QColor(0x22, 0x33, 0x18);
    s.disabledText = QColor(0x98, 0xa6, 0x8c);
    s.captionText = QColor(0xff, 0xff, 0xff);
    // The inactive frame is the active one blurred: its caption stays light to read on it.
    s.inactiveCaptionText = QColor(0xf4, 0xfa, 0xec);
    // Deep enough that white text reads on a hot menu row, from the plate's lighter top.
    s.accent = QColor(0x44, 0x60, 0x2a);
    s.accentText = QColor(0xff, 0xff, 0xff);
    s.buttonTop = QColor(0xf8, 0xfb, 0xf2);
    s.buttonBottom = QColor(0xd8, 0xe4, 0xc8);
    s.buttonBorder = QColor(0x6e, 0x8c, 0x52);
    s.hotTop = QColor(0xee, 0xf8, 0xdc);
    s.hotBottom = QColor(0xc4, 0xdc, 0xa0);
    s.downTop = QColor(0xb4, 0xcc, 0x94);
    s.downBottom = QColor(0xcc, 0xde, 0xb0);
    s.glyph = QColor(0xf0, 0xf6, 0xe8);
    s.glyphHot = QColor(0x2c, 0x44, 0x1c);
    s.closeHot = QColor(0xe8, 0xf2, 0xdc);
    s.captionHeight = 26;
    s.borderWidth = 4;
    s.topRadius = 9;
    s.bottomRadius = 6;
    s.shape = ButtonShape::Rounded;
    s.morph = true;
    s.menuMorphKind = "mkleftslide";
    s.barMorphKind = "mkrightslide";
    s.autoInactive = true;
    s.inactiveEffect = "iesplitblur";  // the frame recedes out of focus
    return s;
}

ThemeStyle Express()
{
    ThemeStyle s;
    s.name = "Express";
    s.comments = "Bright blue caption, silver faces";
    s.captionTop = QColor(0x3b, 0x86, 0xf0);
    s.captionBottom = QColor(0x0f, 0x4c, 0xc4);
    s.inactiveTop = QColor(0x9d, 0xb9, 0xeb);
    s.inactiveBottom = QColor(0x7a, 0x96, 0xdf);
    s.border = QColor(0x00, 0x2a, 0x80);
    s.borderLight = QColor(0x8c, 0xbc, 0xff);
    s.frameFace = QColor(0x16, 0x58, 0xd6);
    s.face = QColor(0xec, 0xe9, 0xd8);
    s.window = QColor(0xff, 0xff, 0xff);
    s.text = QColor(0x00, 0x00, 0x00);
    s.disabledText = QColor(0xac, 0xa8, 0x99);
    s.captionText = QColor(0xff, 0xff, 0xff);
    s.inactiveCaptionText = QColor(0xd8, 0xe4, 0xf8);
    // Deep enough that white text reads on a hot menu row, from the plate's lighter top.
    s.accent = QColor(0x27, 0x54, 0x9c);
    s.accentText = QColor(0xff, 0xff, 0xff);
    s.buttonTop = QColor(0xff, 0xff, 0xff);
    s.buttonBottom = QColor(0xdc, 0xdc, 0xd4);
    s.buttonBorder = QColor(0x00, 0x3c, 0x74);
    s.hotTop = QColor(0xff, 0xf4, 0xd8);
    s.hotBottom = QColor(0xf8, 0xd2, 0x80);
    s.downTop = QColor(0xd8, 0xd6, 0xca);
    s.downBottom = QColor(0xe8, 0xe6, 0xdc);
    s.glyph = QColor(0xff, 0xff, 0xff);
    s.glyphHot = QColor(0xff, 0xff, 0xff);
    s.closeHot = QColor(0xe0, 0x4c, 0x2a);
    s.captionHeight = 28;
    s.borderWidth = 4;
    s.shape = ButtonShape::Rounded;
    s.glass = true;
    s.buttonWidth = 21;
    s.buttonHeight = 21;
    s.fontName = "Tahoma";
    s.captionFontHeight = 14;
    s.captionShadow = true;
    s.morph = true;
    s.morphKind = "mkgradient";
    s.animated = true;
    s.trayButton = true;
    s.tabCloseButtons = true;
    // Its own pale inactive picture, dimmed further, so the active window stands out the more.
    s.inactivePicture = true;
    s.autoInactive = true;
    s.inactiveEffect = "iedarkness";
    return s;
}

ThemeStyle Mac()
{
    ThemeStyle s;
    s.name = "Mac";
    s.comments = "Brushed grey, coloured buttons on the left, rounded";
    s.captionTop = QColor(0xec, 0xec, 0xec);
    s.captionBottom = QColor(0xc6, 0xc6, 0xc6);
    s.inactiveTop = QColor(0xf4, 0xf4, 0xf4);
    s.inactiveBottom = QColor(0xe2, 0xe2, 0xe2);
    s.border = QColor(0x70, 0x70, 0x70);
    s.borderLight = QColor(0xfa, 0xfa, 0xfa);
    s.frameFace = QColor(0xd0, 0xd0, 0xd0);
    s.face = QColor(0xec, 0xec, 0xec);
    s.window = QColor(0xff, 0xff, 0xff);
    s.text = QColor(0x1e, 0x1e, 0x1e);
    s.disabledText = QColor(0xa0, 0xa0, 0xa0);
    s.captionText = QColor(0x2a, 0x2a, 0x2a);
    s.inactiveCaptionText = QColor(0x5a, 0x5a, 0x5a);
    // Deep enough that white text reads on a hot menu row, from the plate's lighter top.
    s.accent = QColor(0x2a, 0x58, 0x9d);
    s.accentText = QColor(0xff, 0xff, 0xff);
    s.buttonTop = QColor(0xff, 0xff, 0xff);
    s.buttonBottom = QColor(0xe4, 0xe4, 0xe4);
    s.buttonBorder = QColor(0x98, 0x98, 0x98);
    s.hotTop = QColor(0xd6, 0xe8, 0xff);
    s.hotBottom = QColor(0x9c, 0xc4, 0xf6);
    s.downTop = QColor(0x6c, 0xa4, 0xec);
    s.downBottom = QColor(0x92, 0xbc, 0xf2);
    s.glyph = QColor(0x50, 0x20, 0x10);
    s.glyphHot = QColor(0x50, 0x20, 0x10);
    s.closeHot = QColor(0xff, 0x5f, 0x57);
    s.captionHeight = 24;
    s.borderWidth = 3;
    s.topRadius = 7;
    s.bottomRadius = 4;
    s.buttonsLeft = true;
    s.shape = ButtonShape::Circle;
    s.buttonWidth = 14;
    s.buttonHeight = 14;
    s.buttonGap = 6;
    s.fontName = "Arial";
    s.boldCaption = false;
    s.centreCaption = true;
    s.captionLight = true;
    s.autoInactive = true;
    s.inactiveEffect = "iegrayscale";  // the coloured buttons lose their colour
    return s;
}

ThemeStyle VistaLight()
{
    ThemeStyle s;
    s.name = "VistaLight";
    s.comments = "Light, glassy pale blue";
    s.captionTop = QColor(0xe6, 0xf0, 0xfa);
    s.captionBottom = QColor(0xb4, 0xd0, 0xee);
    s.inactiveTop = QColor(0xf2, 0xf5, 0xf9);
    s.inactiveBottom = QColor(0xdc, 0xe4, 0xee);
    s.border = QColor(0x6e, 0x88, 0xa8);
    s.borderLight = QColor(0xff, 0xff, 0xff);
    s.frameFace = QColor(0xc4, 0xda, 0xf0);
    s.face = QColor(0xf3, 0xf7, 0xfc);
    s.window = QColor(0xff, 0xff, 0xff);
    s.text = QColor(0x1e, 0x39, 0x5b);
    s.disabledText = QColor(0xa4, 0xb0, 0xc0);
    s.captionText = QColor(0x1e, 0x39, 0x5b);
    // Muted on the paled glass, yet readable: the paling leaves the caption's text alone.
    s.inactiveCaptionText = QColor(0x55, 0x67, 0x80);
    s.accent = QColor(0xcd, 0xe6, 0xf7);
    s.accentText = QColor(0x1e, 0x39, 0x5b);
    s.buttonTop = QColor(0xf8, 0xfb, 0xff);
    s.buttonBottom = QColor(0xdc, 0xe8, 0xf6);
    s.buttonBorder = QColor(0x8a, 0xa6, 0xc8);
    s.hotTop = QColor(0xea, 0xf6, 0xfd);
    s.hotBottom = QColor(0xb2, 0xda, 0xf4);
    s.downTop = QColor(0x98, 0xcc, 0xee);
    s.downBottom = QColor(0xc4, 0xe4, 0xf8);
    s.glyph = QColor(0x3c, 0x56, 0x78);
    s.glyphHot = QColor(0x10, 0x2a, 0x4c);
    s.closeHot = QColor(0xe6, 0x5a, 0x4a);
    s.captionHot = QColor(0xa6, 0xd4, 0xf6);
    s.captionHeight = 27;
    s.borderWidth = 5;
    s.shape = ButtonShape::Rounded;
    s.glass = true;
    s.buttonWidth = 22;
    s.buttonHeight = 18;
    s.fontName = "Tahoma";
    s.boldCaption = false;
    s.morph = true;
    s.morphKind = "mkdefault";
    s.barMorphKind = "mkpush";
    s.animated = true;
    s.trayButton = true;
    s.tabCloseButtons = true;
    s.autoInactive = true;
    s.inactiveEffect = "iebrightness";  // the glass pales
    s.captionPlate = CaptionPlate::Full;  // a glass strip along the caption
    s.buttonStretchType = "sthorz";
    return s;
}

}  // namespace

std::vector<ThemeStyle> ThemeStyles() { return {Corner(), Creative(), MossLine(), Express(), Mac(), VistaLight()}; }

QColor GripperBackground(const ThemeStyle &s)
{
    const double t = 0.14;
    return QColor::fromRgbF(s.face.redF() + (s.border.redF() - s.face.redF()) * t,
                            s.face.greenF() + (s.border.greenF() - s.face.greenF()) * t,
                            s.face.blueF() + (s.border.blueF() - s.face.blueF()) * t);
}
