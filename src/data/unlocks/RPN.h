#pragma once

#include <string_view>

namespace data {

/// A calculator of expressions such as "(1|0)&1" or "2^3*50%". "&" multiplies and "|" takes the larger operand;
/// operators of equal priority apply from left to right.
class RPN {
public:
    static double Calculate(std::string_view expression);
};

} // namespace data
