#pragma once
// The property that defines the live result, checked on the in-memory pad:
// wherever it shows "= R", typing "=" at that caret writes exactly R behind
// the "=" and nothing else; wherever "=" writes an error, a message or
// nothing, it shows nothing. The native tests and the fuzzer use it.
#include <string>

#include "headless/PadSession.h"

namespace numbrook {

// Reads the live result at the session's caret, then types "=" there (all
// four key events). Returns what disagreed, or empty when all agreed: the
// preview changed neither the pad nor the equals key's state, and the "="
// wrote what it showed. A number the "=" writes that the preview does not
// show must come from a region that is one number with its signs, or one
// longer than the preview evaluates.
std::string TypeEqualsAgainstLiveResult(PadSession& session);

}  // namespace numbrook
