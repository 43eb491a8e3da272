// The inflated payload of a compressed skin (flags, BMP images, the skin.ini text), reached here
// without the zlib stream in front that would make most mutations undecodable.
#include "FuzzSupport.h"

#include "platform/core/Stream.h"
#include "skin/data/SkinCompressed.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TMemoryStream payload(std::string(reinterpret_cast<const char *>(data), size));
    TbsSkinModel model;
    try {
        LoadCompressedPayload(payload, model);
    } catch (const std::exception &) {
        // Refused with its cause, as the skin data reports it.
    }
    return 0;
}
