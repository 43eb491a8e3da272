// The sound seam: requests reach the script with their file and waiting mode; the real player
// refuses a missing file without failing.
#include "platform/media/Sound.h"

#include <gtest/gtest.h>

namespace {

TEST(Sound, RequestsReachTheScript)
{
    SoundScript script;
    EXPECT_TRUE(sndPlaySound("/opt/Mossbrook/Sound/ShortMessage.wav", SND_ASYNC));
    EXPECT_FALSE(script.Waited);
    sndPlaySound("/x.wav", SND_SYNC);
    EXPECT_TRUE(script.Waited);
    sndPlaySound("", SND_ASYNC);  // an empty name stops the sound
    EXPECT_EQ(script.Played, (std::vector<std::string>{"/opt/Mossbrook/Sound/ShortMessage.wav", "/x.wav"}));
    EXPECT_EQ(script.Stops, 1);
}

TEST(Sound, RealPlayerRefusesAMissingFile)
{
    EXPECT_FALSE(sndPlaySound("/nonexistent/ShortMessage.wav", SND_ASYNC));
}

TEST(Sound, TheProgramFoldersChimeIsAPlayableWave)
{
    FILE *f = std::fopen(MB_PROGRAM_DIR "/Sound/ShortMessage.wav", "rb");
    ASSERT_NE(f, nullptr) << "the build writes the chime";
    char header[44] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 8), "WAVEfmt ");
    EXPECT_EQ(header[20], 1);  // PCM
}

}  // namespace
