// The reminder chime: two soft bell tones, a fifth apart, synthesised as 16-bit mono samples, and
// the RIFF/WAVE container they are written in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kSampleRate = 22050;  // samples per second

// The chime's samples.
std::vector<int16_t> SynthesiseChime();
// A complete WAVE file (PCM, mono, 16 bits) holding `samples`.
std::string WaveFile(const std::vector<int16_t> &samples, int sampleRate);
