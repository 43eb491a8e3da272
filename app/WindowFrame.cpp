/*
 * Creates a frame owned by the form, named "BSF", with the given caption buttons and the main
 * window's skin.
 */
#include "app/WindowFrame.h"

#include "app/FmMain.h"
#include "skin/data/SkinData.h"

TbsSkinFrame *AttachWindowFrame(TForm &form, TbsBorderIcons icons, bool skinnedMenus)
{
    auto *frame = new TbsSkinFrame(&form);
    frame->SetName("BSF");
    frame->SetBorderIcons(icons);
    if (skinnedMenus) frame->MenusSkinData = MainSkinData();
    frame->SetSkinData(MainSkinData());
    return frame;
}
