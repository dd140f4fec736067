#pragma once
// Shared rounding and number parsing.
//
// Rounding here is half to even ("banker's rounding"): 0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2, -2.5 -> -2. Use it wherever a value is rounded, never std::round
// (which rounds half away from zero).
//
// Parsing is invariant (the decimal point is '.'), ignores surrounding white
// space and fails softly: Try* report failure through their result and leave
// the output at 0 / false; Parse* return 0 / false on failure. Nothing throws.
#include <cstdint>
#include <string_view>

namespace engine {

// Nearest integral value, half to even.
double RoundHalfEven(double value);
float RoundHalfEven(float value);
// Rounded to `decimals` places (0..15), half to even on the scaled value.
// Values of 1e16 and more are already whole and come back unchanged.
double RoundHalfEven(double value, int decimals);
float RoundHalfEven(float value, int decimals);
// Rounded half to even, then converted as SaturateToInt does.
int32_t RoundHalfEvenToInt(double value);
int32_t RoundHalfEvenToInt(float value);
int64_t RoundHalfEvenToInt64(double value);

// The one conversion of a floating-point value (a table cell, a server value
// or a product of them) to an integer: truncated toward zero, saturating
// instead of undefined behaviour. NaN gives 0; a value below the type's range
// (-infinity included) its minimum, above it (+infinity included) its maximum.
int32_t SaturateToInt(double value);
int32_t SaturateToInt(float value);
int64_t SaturateToInt64(double value);

// Integers: optional sign, decimal digits; overflow fails. A number (here and
// below) may be followed by NUL characters: "5\0" is 5.
bool TryParseInt(std::string_view text, int32_t& out);
bool TryParseInt64(std::string_view text, int64_t& out);
// Floating point: optional sign, digits with optional ',' group separators,
// '.', exponent; "Infinity", "+Infinity", "-Infinity", "NaN" (these with any
// Unicode white space around them). A value too large for the type fails.
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);
// "true" / "false" in any letter case, with any Unicode white space and NUL
// characters around them.
bool TryParseBool(std::string_view text, bool& out);

int32_t ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

}  // namespace engine
