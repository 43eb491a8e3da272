// Skin packer: writes the compressed ".skn" form of a skin folder.
// Usage: mossbrook-skinpack <folder or skin.ini> <output.skn>
#include <filesystem>
#include <iostream>

#include "platform/core/Stream.h"
#include "skin/data/SkinCompressed.h"

// Loads a skin from a skin.ini file, or from the skin.ini inside a folder given instead, and saves
// its compressed form to the output path. Exit code 2 means wrong usage. Exit code 1 means the
// skin failed to load or something threw while it was written.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <skin folder or skin.ini> <output.skn>\n";
        return 2;
    }
    std::string ini = argv[1];
    if (std::filesystem::is_directory(ini))
        ini = (std::filesystem::path(ini) / "skin.ini").string();
    try {
        TbsCompressedStoredSkin stored(nullptr);
        if (!stored.LoadFromIniFile(ini)) {
            std::cerr << argv[0] << ": \"" << ini << "\" is not a skin (it lacks one of the sections VERSION, "
                      << "PICTURES, FORMINFO, SKINOBJECTS, SKINCONTROLS)\n";
            return 1;
        }
        const std::string output = argv[2];
        // The skin is written to output.part first, and the block closes that file before the
        // rename. So the output path is replaced only after a successful flush, and a failed write
        // leaves any existing output as it was.
        const std::string temporary = output + ".part";
        {
            TFileStream file(temporary, fmCreate);
            stored.SaveToStream(file);
            if (!file.Flush())
                throw EStreamError("cannot write \"" + temporary + "\"");
        }
        std::filesystem::rename(temporary, output);
    } catch (const std::exception &e) {
        std::cerr << argv[0] << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
