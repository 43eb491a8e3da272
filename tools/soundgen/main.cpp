// mossbrook-soundgen <file>: writes the reminder chime as a WAVE file.
#include "Chime.h"

#include <cstdio>
#include <fstream>

// Writes the chime as WAVE bytes to the one path given. The stream is checked after close, which
// catches a failed open, write or flush alike and exits with 1.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mossbrook-soundgen <output.wav>\n");
        return 2;
    }
    const std::string wave = WaveFile(SynthesiseChime(), kSampleRate);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(wave.data(), static_cast<std::streamsize>(wave.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "mossbrook-soundgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
