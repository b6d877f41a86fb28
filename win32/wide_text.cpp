// SPDX-FileCopyrightText: 2026 Dornelik developers
// SPDX-License-Identifier: MIT

#include "wide_text.h"

#include <windows.h>

namespace dornelik {

// Converts text between UTF-8 and UTF-16 with the Win32 code page calls in two passes: a first
// call without a buffer returns the needed length, a string of that size is allocated, and a
// second call fills it.
std::wstring widen(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // Because the length is passed explicitly rather than as -1, the count covers no terminator,
    // so the string holds only converted text.
    std::wstring utf16(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(),
                        static_cast<int>(utf16.size()));
    return utf16;
}

std::string narrow(std::wstring_view utf16)
{
    // Returning early avoids a zero-length call, which the API treats as an error.
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    std::string utf8(
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

} // namespace dornelik
