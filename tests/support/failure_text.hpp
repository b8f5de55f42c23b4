// The message of the Failure a call throws, for comparing to the character.
#pragma once

#include <string>

#include "rules/failure.hpp"

namespace tesmor {

// "no Failure" when the call returns, so a missing throw reads plainly in the
// comparison.
template <typename Call>
std::string failureText(Call&& call) {
  try {
    static_cast<void>(call());
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "no Failure";
}

}  // namespace tesmor
