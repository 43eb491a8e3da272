/*
 * Synthesises the reminder chime as two overlapping tones mixed in doubles, turns the mix into
 * 16-bit samples, and wraps them behind a 44-byte RIFF/WAVE header. AddTone grows the shared mix
 * buffer as needed and adds into it, so later tones sum with earlier ones. SynthesiseChime clamps
 * the sum before scaling it.
 */
#include "Chime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A bell-like tone: a sine with a quieter octave partial, a 5 ms attack and an exponential decay.
void AddTone(std::vector<double> &out, double startSec, double freq, double seconds, double gain)
{
    // Indices truncate. G6 starts at 0.15 × 22050 = 3307 and lasts 0.55 × 22050 = 12127 samples,
    // so the mix ends at 15434 samples.
    const size_t start = static_cast<size_t>(startSec * kSampleRate);
    const size_t length = static_cast<size_t>(seconds * kSampleRate);
    if (out.size() < start + length) out.resize(start + length, 0.0);
    for (size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The linear attack reaches full level after 110 samples (5 ms at 22050 Hz).
        const double attack = std::min(1.0, t / 0.005);
        const double decay = std::exp(-t * 6.0);
        const double wave = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(2 * kPi * 2 * freq * t);
        out[start + i] += gain * attack * decay * wave;
    }
}

void PutLE(std::string &s, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<int16_t> SynthesiseChime()
{
    std::vector<double> mix;
    AddTone(mix, 0.00, 1046.50, 0.45, 0.45);  // C6
    AddTone(mix, 0.15, 1567.98, 0.55, 0.35);  // G6
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32767.0 * 0.8));
    return samples;
}

std::string WaveFile(const std::vector<int16_t> &samples, int sampleRate)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string s = "RIFF";
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
    PutLE(s, 36 + dataBytes, 4);
    s += "WAVEfmt ";
    PutLE(s, 16, 4);              // format chunk size
    PutLE(s, 1, 2);               // PCM
    PutLE(s, 1, 2);               // mono
    PutLE(s, static_cast<uint32_t>(sampleRate), 4);
    PutLE(s, static_cast<uint32_t>(sampleRate * 2), 4);  // bytes per second
    PutLE(s, 2, 2);               // bytes per frame
    PutLE(s, 16, 2);              // bits per sample
    s += "data";
    PutLE(s, dataBytes, 4);
    for (int16_t v : samples) PutLE(s, static_cast<uint16_t>(v), 2);
    return s;
}
