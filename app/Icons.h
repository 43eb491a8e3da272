// The program's own small pictures, drawn in code: the tree's node pictures (0 a folder for a
// top-level event or one with children, 1 a page for a child without children, 2 a bell for an event
// with an active reminder), the tool-bar glyphs and the tray and window icon. Each is drawn for the
// screen's device pixel ratio, so it stays crisp at 2x rather than being enlarged.
#pragma once

#include "platform/gfx/AlphaImage.h"
#include "platform/gfx/Color.h"

#include <vector>

// Tool-bar glyph indexes.
enum ToolGlyph {
    glyphAdd,     // 添加事件
    glyphDelete,  // 删除事件
    glyphUp,      // 事件上调
    glyphDown,    // 事件下调
    glyphFind,    // 查找事件, 查找文本
    glyphColor,   // 设置背景颜色
    glyphFont,    // 字体设置
    glyphSave,    // 保存
    glyphUndo,    // 撤消
    glyphRedo,    // 还原
    glyphPrint,   // 打印
    glyphCount    // number of glyphs
};

// 16 x 16 with alpha, in pixels of `ratio` (32 x 32 pixels at 2); index 0, 1, 2 as above.
TAlphaImage TreeNodeImage(int index, double ratio = 1);
// 16 x 16 with alpha, as above, for a tool bar of colour `face` whose text is `ink`: drawn in the
// ink, its colours shaded to stand out from the face.
TAlphaImage ToolGlyphImage(ToolGlyph glyph, double ratio, TColor face, TColor ink);
TAlphaImage ProgramImage(int size);  // the tray and window picture, `size` pixels square
// The window icon: the program's picture in the sizes desktops ask for.
std::vector<TAlphaImage> ProgramIcon();
