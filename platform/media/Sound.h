// The reminder sound: sndPlaySound as the program calls it, played through libcanberra, behind a
// replaceable seam. A SoundScript put in place by a test records every request instead.
#pragma once

#include <string>
#include <vector>

constexpr unsigned SND_SYNC = 0x0000;       // wait until the sound has played
constexpr unsigned SND_ASYNC = 0x0001;      // return at once, the sound plays on
constexpr unsigned SND_NODEFAULT = 0x0002;  // no default sound when the file is missing (never one here)

// What plays sounds.
class SoundSeam {
public:
    virtual ~SoundSeam() = default;
    // Plays the file; false when it cannot (missing file, no sound device, unreadable).
    virtual bool Play(const std::string &file, bool wait) = 0;
    virtual void Stop() = 0;
};

// Plays `file` (UTF-8 path), cutting a sound still playing; an empty name stops what is playing.
// False when nothing played.
bool sndPlaySound(const std::string &file, unsigned flags);

// Test hook: while it lives it is the sound seam and records the files asked for.
class SoundScript : public SoundSeam {
public:
    SoundScript();
    ~SoundScript() override;
    bool Play(const std::string &file, bool wait) override;
    void Stop() override { ++Stops; }

    std::vector<std::string> Played;
    bool Waited = false;  // the last request waited for the end
    int Stops = 0;
    bool Succeed = true;  // what Play answers

private:
    SoundSeam *FPrevious;
};
