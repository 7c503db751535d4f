/*
 * Refuses a validator that could break out of its request header, or that is longer than any
 * server sends.
 */
#include "HttpValidator.h"

#include <algorithm>

bool isUsableValidator(const QByteArray &validator)
{
    constexpr int longestValidator = 1024;
    // Only space through tilde passes, so CR, LF, tab, DEL and every non-ASCII byte fail.
    return !validator.isEmpty() && validator.size() <= longestValidator
        && std::all_of(validator.cbegin(), validator.cend(),
                       [](char c) { return c >= ' ' && c <= '~'; });
}
