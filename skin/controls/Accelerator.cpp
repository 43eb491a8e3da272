/*
 * Finds a caption's accelerator as the character after its first single "&", and accepts only
 * letter and digit virtual-key codes as accelerator keys.
 */
#include "skin/controls/Accelerator.h"

#include "platform/core/Text.h"

bool IsAccel(char32_t key, const std::string &caption)
{
    const std::u32string text = Utf32Of(caption);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != U'&') continue;
        if (text[i + 1] == U'&') {
            // A doubled "&" is skipped whole, so "&&S" has no accelerator; a trailing "&" has no
            // next character and is ignored.
            ++i;
            continue;
        }
        return SameCharIgnoringCase(text[i + 1], key);
    }
    return false;
}

bool IsAccelKey(int virtualKey)
{
    return (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z');
}
