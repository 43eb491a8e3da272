// A skin folder: skin.ini with the pictures it names, given as a multi-file input. It loads into a
// skin data or is refused with a cause; nothing else may happen.
#include "FuzzSupport.h"

#include "skin/data/SkinData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string folder = UnpackIntoScratchFolder(data, size);
    TbsSkinData skin(nullptr);
    skin.LoadFromFile(folder + "skin.ini");
    return 0;
}
