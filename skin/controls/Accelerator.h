// Accelerators of captions: "&S" marks S as the key that presses the control ("&&" is a plain "&").
#pragma once

#include <string>

// True when `key` is the caption's accelerator, compared without case.
bool IsAccel(char32_t key, const std::string &caption);
// True for the virtual keys of the letters and digits, the only keys an accelerator answers: the
// codes of others (F9 is 0x78, the code of 'x') are no characters.
bool IsAccelKey(int virtualKey);
