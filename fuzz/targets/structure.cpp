// The structure files "Tree.tr" and "Pointer.tr", given as a multi-file input: used when they are
// consistent, loaded into the tree view or refused, and the loaded tree drawn with its icons.
#include "FuzzSupport.h"

#include "appvars/WrenReg.h"
#include "notes/MossTree.h"
#include "platform/gfx/ImageList.h"
#include "platform/ui/controls/TreeView.h"
#include "platform/ui/controls/TreeViewWidget.h"

#include <exception>

namespace {

TImageList &NodeImages()
{
    static TImageList *images = [] {
        auto *list = new TImageList(16, 16);
        for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(colour);
            list->AddImage(image);
        }
        return list;
    }();
    return *images;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string folder = UnpackIntoScratchFolder(data, size);
    TreeFilePath = folder + "Tree.tr";
    PointerFilePath = folder + "Pointer.tr";
    TTreeView view;
    view.SetImages(&NodeImages());
    TNodeTree tree;
    tree.Items = &view.Items();
    if (!tree.CheckStreamFile())
        return 0;
    try {
        tree.LoadTreeFromFiles(view);
    } catch (const std::exception &) {
        return 0;  // the program builds the tree from the table instead
    }
    view.Widget()->resize(200, 200);
    view.FullExpand();
    view.Widget()->grab();
    return 0;
}
