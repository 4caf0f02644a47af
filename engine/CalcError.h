#pragma once
#include <stdexcept>

namespace numbrook {

// A failure of capture or evaluation; the equals key turns every one of them
// into the single line "表达式非法！∷".
class CalcError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace numbrook
