// The program's own small pictures, drawn in code: the tree's node pictures (0 a folder for a
// top-level event or one with children, 1 a page for a child without children, 2 a bell for an event
// with an active reminder), the tool-bar glyphs and the tray and window icon.
#pragma once

#include <QIcon>
#include <QImage>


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

QImage TreeNodeImage(int index);       // 16 x 16 with alpha; index 0, 1, 2 as above
QImage ToolGlyphImage(ToolGlyph glyph);  // 16 x 16 with alpha
QIcon ProgramIcon();                     // tray and window icon
