// Database creator: makes the empty note database (table `main`, no password) at the path given,
// default "DB/Mossbrook.db" below the current folder. An existing file is left as it is.
#include "notes/NoteSchema.h"
#include "platform/core/SysUtils.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char **argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [database file]\n", argv[0]);
        return 2;
    }
    std::string path = argc == 2 ? argv[1] : "DB/Mossbrook.db";
    try {
        if (CreateNoteDatabase(path))
            std::printf("Created the empty database %s\n", path.c_str());
        return 0;  // an existing database is kept: nothing to do
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "Cannot create %s: %s\n", path.c_str(), failure.what());
        return 1;
    }
}
