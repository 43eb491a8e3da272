/*
 * Routes sndPlaySound to whichever SoundSeam is current: a function-local CanberraSound by
 * default, or a SoundScript while one lives. CanberraSound creates its libcanberra context on the
 * first play and keeps it until it is destroyed. Every sound uses one id, so cancelling that id
 * stops whatever is playing. An asynchronous play returns once the sound has started. A
 * synchronous one blocks on a condition variable until libcanberra's completion callback stores
 * the result.
 */
#include "platform/media/Sound.h"

#include "platform/core/SysUtils.h"

#include <canberra.h>

#include <condition_variable>
#include <mutex>

namespace {

constexpr uint32_t kSoundId = 1;  // the one sound the program plays at a time

// Sounds through libcanberra on the desktop's sound server.
class CanberraSound : public SoundSeam {
public:
    ~CanberraSound() override
    {
        if (FContext) ca_context_destroy(FContext);
    }

    bool Play(const std::string &file, bool wait) override
    {
        // Context() creates the context on first use; if creation fails, FContext stays null and
        // the next call tries again.
        if (!FileExists(file) || !Context()) return false;
        // One sound at a time, as the system's player has it: a new one cuts the one still playing.
        ca_context_cancel(FContext, kSoundId);
        if (!wait)
            return ca_context_play(FContext, kSoundId, CA_PROP_MEDIA_FILENAME, file.c_str(), nullptr) == CA_SUCCESS;
        Done done;
        ca_proplist *props = nullptr;
        ca_proplist_create(&props);
        ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, file.c_str());
        // done lives in this stack frame and is handed to Finished as userdata, so this call must
        // not return until Finished has set finished.
        const int rc = ca_context_play_full(FContext, kSoundId, props, &Finished, &done);
        ca_proplist_destroy(props);
        if (rc != CA_SUCCESS) return false;
        std::unique_lock<std::mutex> lock(done.mutex);
        done.cv.wait(lock, [&] { return done.finished; });
        return done.code == CA_SUCCESS;
    }

    void Stop() override
    {
        if (FContext) ca_context_cancel(FContext, kSoundId);
    }

private:
    struct Done {
        std::mutex mutex;
        std::condition_variable cv;
        bool finished = false;
        int code = CA_SUCCESS;
    };

    static void Finished(ca_context *, uint32_t, int code, void *userdata)
    {
        auto *done = static_cast<Done *>(userdata);
        std::lock_guard<std::mutex> lock(done->mutex);
        done->finished = true;
        done->code = code;
        done->cv.notify_all();
    }

    ca_context *Context()
    {
        if (!FContext && ca_context_create(&FContext) != CA_SUCCESS) FContext = nullptr;
        return FContext;
    }

    ca_context *FContext = nullptr;
};

// Returns a reference to the pointer so a SoundScript can put itself in place and later restore
// the seam it replaced.
SoundSeam *&Current()
{
    static CanberraSound real;
    static SoundSeam *current = &real;
    return current;
}

}  // namespace

bool sndPlaySound(const std::string &file, unsigned flags)
{
    if (file.empty()) {
        Current()->Stop();
        return true;
    }
    // SND_ASYNC is the only flag read; without it the call waits for the sound to end.
    return Current()->Play(file, (flags & SND_ASYNC) == 0);
}

SoundScript::SoundScript() : FPrevious(Current())
{
    Current() = this;
}

// The previous seam comes back, so nested SoundScripts must be destroyed in reverse order of
// creation.
SoundScript::~SoundScript()
{
    Current() = FPrevious;
}

bool SoundScript::Play(const std::string &file, bool wait)
{
    Played.push_back(file);
    Waited = wait;
    return Succeed;
}
