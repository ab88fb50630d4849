// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text an error box shows for an exception's message: a full stop is appended when the
// message ends in a character that sorts after it, so "...value" gets one and "...!" does not.
std::string ErrorBoxText(std::string_view message);

}  // namespace platform
