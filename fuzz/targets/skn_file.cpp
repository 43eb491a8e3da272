// A ".skn" compressed skin file: the container, its zlib stream and the payload inside.
#include "FuzzSupport.h"

#include "skin/data/SkinData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string path = WriteScratchFile("skin.skn", data, size);
    TbsSkinData skin(nullptr);
    skin.LoadFromCompressedFile(path);
    return 0;
}
