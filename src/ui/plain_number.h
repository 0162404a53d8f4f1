#pragma once
// Numbers as the HUD writes them.
#include <string>

namespace cd {

// A whole amount without decimals ("12"), a fractional one with its decimals ("12.5"), in the
// shortest form that reads back as the same float.
std::string PlainNumber(float value);

// Rounded to the nearest whole number, halves away from zero ("2.5" -> "3").
std::string WholeNumber(float value);

}  // namespace cd
