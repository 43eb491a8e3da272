// Accelerators of captions: "&S" marks S as the key that presses the control ("&&" is a plain "&").
#pragma once

#include <string>

// True when `key` is the caption's accelerator, compared without case.
bool IsAccel(char32_t key, const std::string &caption);
