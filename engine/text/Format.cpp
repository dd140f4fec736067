/*
 * Builds text from a format with numbered placeholders and a list of typed values. FormatArgs
 * collects references to the arguments and FormatRefs first tries a one-pass path for short,
 * common forms; what that path declines goes to a full parser that writes into a growing buffer.
 * Each value there is written according to its kind. Floating values and the rarer integer formats
 * are first turned into a decimal digit buffer, then rounded, then laid out by a standard letter
 * or a custom pattern. A format that cannot be used is logged and handed back as it is.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "engine/text/TextUtil.h"

namespace engine {
namespace format_detail {
namespace {

// ---------------------------------------------------------------------------
// The text being written: on the stack while it is short, so a call makes no
// heap allocation but its result's own.

class Sink {
public:
    Sink() = default;
    // The data pointer may point into this object's own inline array, so a member-wise copy would
    // write into the storage of another object.
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    void push_back(char c) {
        if (m_Size == m_Capacity) Grow(m_Size + 1);
        m_Data[m_Size++] = c;
    }
    void append(std::string_view text) {
        if (m_Size + text.size() > m_Capacity) Grow(m_Size + text.size());
        char* to = m_Data + m_Size;
        if (text.size() <= 8) {
            for (char c : text) *to++ = c;  // the usual few digits: no call
        } else {
            std::memcpy(to, text.data(), text.size());
        }
        m_Size += text.size();
    }
    // Room for `count` more bytes at the end, to be written in place and
    // then taken with commit().
    char* tail(size_t count) {
        // The returned pointer holds only until the next call that grows the buffer, and the bytes
        // do not count as text before commit().
        if (m_Size + count > m_Capacity) Grow(m_Size + count);
        return m_Data + m_Size;
    }
    void commit(size_t count) { m_Size += count; }
    void append(size_t count, char c) {
        if (m_Size + count > m_Capacity) Grow(m_Size + count);
        std::memset(m_Data + m_Size, c, count);
        m_Size += count;
    }
    void insert(size_t pos, size_t count, char c) {
        // Room is made first because growing moves the data. The tail is then shifted with
        // memmove, as the old and new places overlap.
        if (m_Size + count > m_Capacity) Grow(m_Size + count);
        std::memmove(m_Data + pos + count, m_Data + pos, m_Size - pos);
        std::memset(m_Data + pos, c, count);
        m_Size += count;
    }
    void clear() { m_Size = 0; }
    size_t size() const { return m_Size; }
    std::string_view view() const { return std::string_view(m_Data, m_Size); }
    std::string str() const { return std::string(m_Data, m_Size); }

private:
    static constexpr size_t kInline = 240;
    void Grow(size_t need) {
        // At least doubles, so many small appends stay cheap: one byte past the 240 inline ones
        // gives 480.
        std::vector<char> bigger(std::max(need, 2 * m_Capacity));
        // The copy must come before the move into m_Heap, because m_Data may still point into the
        // old heap block that the move releases.
        std::memcpy(bigger.data(), m_Data, m_Size);
        m_Heap = std::move(bigger);
        m_Data = m_Heap.data();
        m_Capacity = m_Heap.size();
    }
    char m_Inline[kInline];
    char* m_Data = m_Inline;
    size_t m_Size = 0;
    size_t m_Capacity = kInline;
    std::vector<char> m_Heap;  // once the text has outgrown the stack
};

// ---------------------------------------------------------------------------
// Decimal number buffer: value = 0.d1d2d3... x 10^scale, digits without
// trailing zeros ("" for zero).

struct Number {
    // NUL-terminated, at most 20 digits from an integer. 1234.5 is "12345" with scale 4, and 0.05
    // is "5" with scale -1.
    char digits[32] = {};
    int scale = 0;
    bool negative = false;
    int precision = 0;  // significant digits the value was taken with
};

constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;

// Dropping zeros at the end does not touch the scale, as the digits are read from the point
// onwards: "1200" with scale 4 becomes "12" with scale 4. Only an empty result, zero, resets the
// scale.
void StripTrailingZeros(Number& n) {
    int len = static_cast<int>(std::strlen(n.digits));
    while (len > 0 && n.digits[len - 1] == '0') --len;
    n.digits[len] = 0;
    if (len == 0) n.scale = 0;
}

void IntegerToNumber(bool negative, uint64_t magnitude, int precision, Number& n) {
    char tmp[24];
    int len = 0;
    // Digits come out lowest first and are turned round below. Zero runs no step and so gives the
    // empty digit string, which the rest of the code reads as zero, and never a minus sign.
    while (magnitude != 0) {
        tmp[len++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    for (int i = 0; i < len; ++i) n.digits[i] = tmp[len - 1 - i];
    n.digits[len] = 0;
    n.scale = len;
    n.negative = negative && len > 0;
    n.precision = precision;
    StripTrailingZeros(n);
}

// Exact decimal expansion of a finite double, rounded half up to `precision`
// significant digits.
void DoubleToNumber(double value, int precision, Number& n) {
    n.precision = precision;
    n.negative = std::signbit(value);
    n.digits[0] = 0;
    n.scale = 0;
    // Zero has no set bit, so the loop that shifts out low zero bits would not end on it. Negative
    // zero loses its sign here.
    if (value == 0.0) {
        n.negative = false;
        return;
    }
    uint64_t bits = 0;
    // The bits of a double are a sign, 11 exponent bits and 52 fraction bits. From them the value
    // is rebuilt as m x 2^e with a whole m.
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((1ull << 52) - 1);
    int e = 0;
    // A zero exponent field marks a subnormal, which has no hidden leading one. Other values get
    // that bit back, and their exponent drops by the bias 1023 plus the 52 fraction bits.
    if (biased == 0) {
        e = -1074;
    } else {
        m |= 1ull << 52;
        e = biased - 1075;
    }
    // Makes m odd, which leaves fewer multiplications to do. For 0.5, m = 2^52 and e = -53 become
    // m = 1 and e = -1.
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }

    // Big integer in base 1e9, least significant limb first.
    constexpr uint32_t kBase = 1000000000u;
    // The longest exact expansion of a double has 767 digits, which is 86 limbs of nine, so the
    // array holds any finite value.
    uint32_t limbs[100];
    int count = 0;
    while (m != 0) {
        limbs[count++] = static_cast<uint32_t>(m % kBase);
        m /= kBase;
    }
    auto multiply = [&](uint32_t factor) {
        uint64_t carry = 0;
        for (int i = 0; i < count; ++i) {
            // Factors stay below 2^31 and limbs below 1e9, so the product and its carry fit in 64
            // bits.
            const uint64_t t = static_cast<uint64_t>(limbs[i]) * factor + carry;
            limbs[i] = static_cast<uint32_t>(t % kBase);
            carry = t / kBase;
        }
        while (carry != 0) {
            limbs[count++] = static_cast<uint32_t>(carry % kBase);
            carry /= kBase;
        }
    };
    int tenShift = 0;
    if (e > 0) {
        int left = e;
        while (left > 0) {
            const int step = left < 29 ? left : 29;
            multiply(1u << step);
            left -= step;
        }
    } else if (e < 0) {
        // 2^-k equals 5^k x 10^-k, so a negative power of two becomes a whole multiplication and a
        // shift of the point. 0.375 is 3 x 2^-3, giving 3 x 125 = 375 with a shift of -3.
        int left = -e;
        while (left > 0) {
            // 5^13 is the largest power of five that fits in 32 bits.
            const int step = left < 13 ? left : 13;
            uint32_t f = 1;
            for (int i = 0; i < step; ++i) f *= 5;
            multiply(f);
            left -= step;
        }
        tenShift = e;  // value = big * 10^e
    }

    // Leading digits (precision + 1 are enough to round).
    char buf[40];
    int len = 0;
    {
        char top[12];
        int t = 0;
        // The top limb is written without leading zeros, while lower limbs always give nine
        // digits, zeros included, as they stand inside the number.
        uint32_t v = limbs[count - 1];
        while (v != 0) {
            top[t++] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        for (int i = t - 1; i >= 0; --i) buf[len++] = top[i];
        // Counts all digits of the big integer, then moves the point: 375 with shift -3 has scale
        // 3 - 3 = 0, that is 0.375.
        n.scale = t + 9 * (count - 1) + tenShift;
        // Stops once the digit after the last kept one is known. It alone decides the rounding, so
        // the limbs further down cannot change the result.
        for (int li = count - 2; li >= 0 && len <= precision; --li) {
            uint32_t w = limbs[li];
            char part[9];
            for (int k = 8; k >= 0; --k) {
                part[k] = static_cast<char>('0' + w % 10);
                w /= 10;
            }
            for (int k = 0; k < 9; ++k) buf[len++] = part[k];
        }
    }
    if (len > precision) {
        const bool up = buf[precision] >= '5';
        len = precision;
        if (up) {
            int i = len;
            while (i > 0 && buf[i - 1] == '9') --i;
            // All kept digits were nines, so the carry leaves a single 1 one place higher:
            // 0.99999999 at 7 digits becomes "1" with scale 1.
            if (i == 0) {
                buf[0] = '1';
                len = 1;
                ++n.scale;
            } else {
                ++buf[i - 1];
                len = i;
            }
        }
    }
    std::memcpy(n.digits, buf, static_cast<size_t>(len));
    n.digits[len] = 0;
    StripTrailingZeros(n);
}

// Keeps the first `pos` digits, rounding half up, and trims zeros at the end. 2.345 to two
// decimals has scale 1, so pos is 3 and "2345" becomes "235". pos may lie past the digits, which
// changes nothing, or be negative, which gives zero.
void RoundNumber(Number& n, int pos) {
    char* dig = n.digits;
    int i = 0;
    while (i < pos && dig[i] != 0) ++i;
    if (i == pos && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9') --i;
        if (i > 0) {
            ++dig[i - 1];
        } else {
            // Reached with nothing left to raise, either from all nines or from pos 0: 0.006 to
            // two decimals is "6" with scale -2 and becomes "1" with scale -1, that is 0.01.
            ++n.scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0') --i;
    }
    // A value rounded away loses its sign, so -0.004 with two decimals reads "0.00". Callers
    // therefore look at the sign only after rounding.
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    dig[i] = 0;
}

// ---------------------------------------------------------------------------
// Standard formats.

void AppendExponent(Sink& out, int value, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    char tmp[12];
    int len = 0;
    // Pads with zeros up to minDigits, so 5 with three digits gives "005". The buffer holds 12,
    // which is why custom formats cap their count at 10.
    while (value != 0 || len < minDigits) {
        tmp[len++] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    while (len > 0) out.push_back(tmp[--len]);
}

// Writes digits from the left and fills with '0' once the buffer has run out, so "12" with scale 4
// prints 1200. It expects a number already rounded to `decimals`, since digits beyond them are
// simply not written.
void AppendFixed(Sink& out, const Number& n, int decimals, bool grouping) {
    const char* dig = n.digits;
    int digPos = n.scale;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) {
            // The comma goes in front of a digit when the digits still to come, this one included,
            // are a multiple of three: 1234567 gives 1,234,567.
            if (grouping && i > 0 && (digPos - i) % 3 == 0) out.push_back(',');
            out.push_back(*dig != 0 ? *dig++ : '0');
        }
        digPos = 0;
    } else {
        out.push_back('0');
    }
    if (decimals > 0) {
        out.push_back('.');
        // A negative scale counts the zeros between the point and the first digit, but no more are
        // written than decimals were asked for.
        if (digPos < 0) {
            const int zeros = -digPos < decimals ? -digPos : decimals;
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        while (decimals > 0) {
            out.push_back(*dig != 0 ? *dig++ : '0');
            --decimals;
        }
    }
}

// Here `digits` counts all significant digits, the one before the point included. 1234.5 with
// three of them gives "1.23E+003".
void AppendScientific(Sink& out, const Number& n, int digits, char expChar) {
    const char* dig = n.digits;
    out.push_back(*dig != 0 ? *dig++ : '0');
    if (digits != 1) out.push_back('.');
    while (--digits > 0) out.push_back(*dig != 0 ? *dig++ : '0');
    // The buffer puts the point before the first digit and this form after it, hence the scale
    // less one. Zero gets exponent 0.
    const int e = n.digits[0] == 0 ? 0 : n.scale - 1;
    AppendExponent(out, e, expChar, 3, true);
}

void AppendGeneral(Sink& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Plain notation is kept for scales from -3 up to maxDigits: 0.0001 has scale -3 and prints in
    // full, while 0.00001 has scale -4 and prints as 1E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    const char* dig = n.digits;
    if (digPos > 0) {
        do {
            out.push_back(*dig != 0 ? *dig++ : '0');
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    // The point is written only when a digit or a leading zero follows it, so whole values end
    // without one.
    if (*dig != 0 || digPos < 0) {
        out.push_back('.');
        while (digPos < 0) {
            out.push_back('0');
            ++digPos;
        }
        while (*dig != 0) out.push_back(*dig++);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// F, N, E, G, P on a number buffer. False for any other letter.
bool NumberToString(Sink& out, Number& n, char letter, int digits) {
    switch (letter) {
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            if (digits < 0) digits = 2;
            // Digits to keep are those before the point, given by the scale, plus the decimals.
            RoundNumber(n, n.scale + digits);
            if (n.negative) out.push_back('-');
            AppendFixed(out, n, digits, letter == 'N' || letter == 'n');
            return true;
        }
        case 'E':
        case 'e': {
            if (digits < 0) digits = 6;
            // The precision of E counts decimals, so the digit before the point is added.
            ++digits;
            RoundNumber(n, digits);
            if (n.negative) out.push_back('-');
            AppendScientific(out, n, digits, letter);
            return true;
        }
        case 'G':
        case 'g': {
            // Without a precision, or with 0, all digits the value was taken with are kept.
            if (digits < 1) digits = n.precision;
            RoundNumber(n, digits);
            if (n.negative) out.push_back('-');
            AppendGeneral(out, n, digits, letter == 'G' ? 'E' : 'e');
            return true;
        }
        case 'P':
        case 'p': {
            if (digits < 0) digits = 2;
            // Multiplies by 100 by moving the point: 0.125 under P1 gets scale 2, keeps three
            // digits and prints "12.5 %". For zero, the rounding sets the scale back to 0.
            n.scale += 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out.push_back('-');
            AppendFixed(out, n, digits, true);
            out.append(" %");
            return true;
        }
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------
// Custom numeric formats ("#,##0.00", "0%", "0.0;(0.0);zero", "0.00E+00").

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Start of section `section` (0 positive, 1 negative, 2 zero); 0 when absent.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (true) {
        if (src >= f.size()) return 0;
        const char ch = f[src++];
        switch (ch) {
            case '\'':
            case '"':
                // A ';' inside quotes or after a backslash belongs to the text and does not end a
                // section, so both are skipped whole.
                while (src < f.size() && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size()) ++src;
                break;
            case ';':
                if (--section != 0) break;
                // An empty section counts as absent: in "0;;none" a negative number falls back to
                // the first section.
                if (src < f.size() && f[src] != ';') return src;
                return 0;
            default:
                break;
        }
    }
}

// Works in two passes over the chosen section. The first counts digit places, separators and
// scaling, after which the number is scaled and rounded. The second writes the text, filling the
// places from the digit buffer. Both passes must skip quotes, escapes and exponents alike, or the
// counts would not match what is written.
void NumberToCustom(Sink& out, Number& n, std::string_view f) {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;
    size_t section = FindSection(f, n.digits[0] == 0 ? 2 : n.negative ? 1 : 0);

    // Runs a second time only when rounding gives zero and the format has a section of its own for
    // zero. All counts start afresh then, as they describe another section.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        size_t src = section;
        while (src < f.size()) {
            const char ch = f[src++];
            if (ch == ';') break;
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // Both marks count digit places: firstDigit those before the first '0',
                    // lastDigit those up to and including the last '0'. Between them a missing
                    // digit is written as zero.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Commas before any digit place or after the point have no effect. Adjacent
                    // commas are counted together, and a later comma elsewhere shows that the
                    // earlier one stood between digits and so asks for grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // The letter is an exponent only when a zero follows, directly or after a
                    // sign; otherwise it is plain text. The loop steps over the sign and zeros so
                    // that those zeros do not count as digit places.
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (f.substr(src - 1).starts_with(kPerMille)) {
                        scaleAdjust += 3;
                        // The sign takes three bytes in UTF-8 and the first has been read already.
                        src += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point divide by a thousand each, and commas between digit
            // places group. "0,," shows 5000000 as 5, while "#,##0," does both and shows 1234567
            // as 1,235.
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }
        if (n.digits[0] != 0) {
            n.scale += scaleAdjust;
            // A scientific pattern fills each digit place, so their count is kept. Otherwise the
            // kept digits are those before the point plus the places after it.
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.digits[0] == 0) {
                // A number too small for the pattern takes the zero section: 0.001 under
                // "0.0;(0.0);zero" prints "zero". The digits are empty on the next round, so the
                // loop ends there.
                const size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Restates both marks relative to the point. "#,##0.00" has firstDigit 3, decimalPos 4 and
    // lastDigit 6, which become 1 forced place before the point and -2, two forced places after
    // it.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place of the next digit: 1 for units, 0 for the first decimal. adjust
        // compares digits with places before the point: positive means more digits than places,
        // negative means places with no digit.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // Positions (counted from the decimal point) after which a group separator goes.
    std::vector<int> sepPos;
    if (thousandSeps) {
        // Places without a digit count only if a '0' forces them. 42 needs no separator under
        // "#,##0", but under "0,000" it has four places and prints 0,042.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int p = 3; p < numDigits; p += 3) sepPos.push_back(p);
    }
    int sepIndex = static_cast<int>(sepPos.size()) - 1;
    auto maybeSeparator = [&]() {
        // Called after a digit is written and before digPos goes down. 1234567 has separators at 6
        // and 3, so commas follow the digits at places 7 and 4.
        if (thousandSeps && digPos > 1 && sepIndex >= 0 && digPos == sepPos[static_cast<size_t>(sepIndex)] + 1) {
            out.push_back(',');
            --sepIndex;
        }
    };

    // Only the first section gets an automatic minus. A negative section brings its own marks, so
    // -2.5 under "0.0;(0.0)" prints "(2.5)".
    if (n.negative && section == 0) out.push_back('-');

    bool decimalWritten = false;
    const char* cur = n.digits;
    size_t src = section;
    while (src < f.size()) {
        char ch = f[src++];
        if (ch == ';') break;
        // Digits that have no place in the pattern come out ahead of its first place or point, so
        // a large number is never cut: 1234 under "0" writes 123 here and 4 at the '0'.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out.push_back(*cur != 0 ? *cur++ : '0');
                maybeSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = 0;
                // The number has no digit this far left, so the place gives a zero if forced and
                // nothing otherwise. No digit is taken from the buffer.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Once the digits run out, zeros go on up to the last forced place: 2.5 under
                    // "0.00#" prints 2.50.
                    c = *cur != 0 ? *cur++ : digPos > lastDigit ? '0' : 0;
                }
                if (c != 0) {
                    out.push_back(c);
                    maybeSeparator();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // Written only when a decimal is forced or a digit remains for the places behind
                // it, so 3 under "0.##" prints 3 without a point.
                if (lastDigit < 0 || (decimalPos < digitCount && *cur != 0)) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case '%':
                out.push_back('%');
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out.push_back(f[src++]);
                // Steps over the closing quote. Without one, the rest of the format has been
                // copied as text.
                if (src < f.size()) ++src;
                break;
            case '\\':
                if (src < f.size()) out.push_back(f[src++]);
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int expDigits = 0;
                if (scientific) {
                    if (src < f.size() && f[src] == '0') {
                        ++expDigits;
                    } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                        positiveSign = true;
                    } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                    } else {
                        out.push_back(ch);
                        break;
                    }
                    while (++src < f.size() && f[src] == '0') ++expDigits;
                    if (expDigits > 10) expDigits = 10;
                    // decimalPos digits stand before the point, so the exponent is the scale less
                    // those: 1234.5 under "0.00E+00" has scale 4 and prints 1.23E+03.
                    const int exp = n.digits[0] == 0 ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exp, ch, expDigits, positiveSign);
                    // Only the first exponent is filled in; a later E in the same section is
                    // copied as text.
                    scientific = false;
                } else {
                    out.push_back(ch);
                    if (src < f.size()) {
                        // The sign and zeros behind a literal E are copied with it, as they would
                        // be taken for digit places on the next round.
                        if (f[src] == '+' || f[src] == '-') out.push_back(f[src++]);
                        while (src < f.size() && f[src] == '0') out.push_back(f[src++]);
                    }
                }
                break;
            }
            default:
                if (f.substr(src - 1).starts_with(kPerMille)) {
                    out.append(kPerMille);
                    src += kPerMille.size() - 1;
                } else {
                    out.push_back(ch);
                }
                break;
        }
    }
}

// ---------------------------------------------------------------------------
// Arguments.

// A number's specifier ends at its first NUL: what follows is not read, and
// one that starts with a NUL is the empty one. `cut` tells whether a NUL ended it.
inline std::string_view UpToNul(std::string_view spec, bool* cut = nullptr) {
    const size_t nul = spec.find('\0');
    if (cut != nullptr) *cut = nul != std::string_view::npos;
    return nul == std::string_view::npos ? spec : spec.substr(0, nul);
}

// A standard specifier is one letter and at most two digits; anything else is
// a custom format (letter 0). An empty specifier is 'G' without precision. A
// letter that a NUL ends without digits ("E\0") has precision 0, as the
// digits before a NUL are its precision.
char ParseSpecifier(std::string_view spec, int& digits, bool endedByNul = false) {
    digits = -1;
    if (spec.empty()) return 'G';
    const char ch = spec[0];
    if (!((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))) return 0;
    size_t p = 1;
    int v = -1;
    if (p < spec.size() && spec[p] >= '0' && spec[p] <= '9') {
        v = spec[p++] - '0';
        while (p < spec.size() && spec[p] >= '0' && spec[p] <= '9') {
            v = v * 10 + (spec[p++] - '0');
            // Stops once the value has two figures. "D123" then has a digit left over and is a
            // custom format, while leading zeros add nothing, so "D005" means 5.
            if (v >= 10) break;
        }
    }
    if (p != spec.size()) return 0;
    digits = v < 0 && endedByNul ? 0 : v;
    return ch;
}

inline void AppendDecimal(Sink& out, bool negative, uint64_t magnitude, int minDigits) {
    if (negative) out.push_back('-');
    // Written in place; zeros in front, when asked for, move the digits on.
    const size_t width = minDigits > 0 ? static_cast<size_t>(minDigits) : 0;
    // Twenty digits are the most a 64-bit value has. The sign is already out and does not count
    // towards the width, so -5 with width 3 is "-005".
    char* to = out.tail(width + 20);
    const size_t len = static_cast<size_t>(std::to_chars(to, to + 20, magnitude).ptr - to);
    if (len < width) {
        std::memmove(to + (width - len), to, len);
        std::memset(to, '0', width - len);
        out.commit(width);
    } else {
        out.commit(len);
    }
}

void AppendHex(Sink& out, uint64_t bits, int minDigits, bool upper) {
    const char* digitsSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char tmp[20];
    int len = 0;
    // Runs at least once, so zero prints as "0".
    do {
        tmp[len++] = digitsSet[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    for (int i = len; i < minDigits; ++i) out.push_back('0');
    while (len > 0) out.push_back(tmp[--len]);
}

inline bool AppendInteger(Sink& out, const ArgRef& a, std::string_view spec) {
    const bool isSigned = a.kind == Kind::Int;
    bool negative = isSigned && a.i < 0;
    // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude 2^63
    // does not fit in a signed one.
    uint64_t magnitude = isSigned ? (negative ? 0ull - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i)) : a.u;
    // The usual forms: a plain figure, and "D" with one digit.
    if (spec.empty()) {
        AppendDecimal(out, negative, magnitude, -1);
        return true;
    }
    if (spec.size() == 2 && (spec[0] == 'D' || spec[0] == 'd') && spec[1] >= '0' && spec[1] <= '9') {
        AppendDecimal(out, negative, magnitude, spec[1] - '0');
        return true;
    }
    bool cut = false;
    spec = UpToNul(spec, &cut);
    // A negative 16- or 8-bit value under a format that starts with an X is
    // written as the unsigned value of its bits, in hexadecimal and in a
    // custom format alike ("X#" of (int16_t)-1 is "X65535").
    if (negative && a.bytes <= 2 && !spec.empty() && (spec[0] == 'X' || spec[0] == 'x')) {
        magnitude = static_cast<uint64_t>(a.i) & ((1ull << (8 * a.bytes)) - 1);
        negative = false;
    }
    int digits = -1;
    const char letter = ParseSpecifier(spec, digits, cut);
    switch (letter) {
        case 'G':
        case 'g':
            // With a precision the value may need rounding or an exponent, which the number buffer
            // handles: 12345 under G2 is 1.2E+04. Without one it prints like D.
            if (digits > 0) break;
            [[fallthrough]];
        case 'D':
        case 'd':
            AppendDecimal(out, negative, magnitude, digits);
            return true;
        case 'N':
        case 'n': {
            // What the number buffer would give an integer: its digits in
            // groups of three, then as many zeros after the point as asked.
            if (digits < 0) digits = 2;
            char tmp[24];
            char* const end = tmp + sizeof tmp;
            char* p = end;
            for (uint64_t m = magnitude; m != 0; m /= 10) *--p = static_cast<char>('0' + m % 10);
            const int len = static_cast<int>(end - p);
            if (len == 0) {
                out.push_back('0');
            } else {
                if (negative) out.push_back('-');
                // The first group takes what is left over from groups of three: seven digits give
                // a head of one, so 1234567 is written as 1, then ,234, then ,567.
                const int head = len % 3 == 0 ? 3 : len % 3;
                out.append(std::string_view(p, static_cast<size_t>(head)));
                for (int i = head; i < len; i += 3) {
                    out.push_back(',');
                    out.append(std::string_view(p + i, 3));
                }
            }
            if (digits > 0) {
                out.push_back('.');
                out.append(static_cast<size_t>(digits), '0');
            }
            return true;
        }
        case 'X':
        case 'x': {
            uint64_t bits = isSigned ? static_cast<uint64_t>(a.i) : a.u;
            // Sign extension is cut back to the argument's own width, so a 32-bit -1 is FFFFFFFF
            // and not sixteen digits. Eight bytes need no mask, and shifting by 64 bits would be
            // undefined.
            if (a.bytes < 8) bits &= (1ull << (8 * a.bytes)) - 1;
            AppendHex(out, bits, digits, letter == 'X');
            return true;
        }
        default:
            break;
    }
    Number n;
    const int precision = a.bytes <= 4 ? 10 : (isSigned ? 19 : 20);
    IntegerToNumber(negative, magnitude, precision, n);
    if (letter == 0) {
        NumberToCustom(out, n, spec);
        return true;
    }
    return NumberToString(out, n, letter, digits);
}

bool AppendFloating(Sink& out, double value, bool isFloat, std::string_view spec) {
    // These two ignore the specifier and are dealt with first, because the digit expansion below
    // needs a finite value.
    if (std::isnan(value)) {
        out.append("NaN");
        return true;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    bool cut = false;
    spec = UpToNul(spec, &cut);
    int digits = -1;
    const char letter = ParseSpecifier(spec, digits, cut);
    int precision = isFloat ? kFloatPrecision : kDoublePrecision;
    // More digits are taken only if the specifier asks for them: 9 for a float and 17 for a double
    // tell any two values apart. E has one digit before the point, hence limits one lower than
    // G's. Other formats stay at 7 or 15, so the float 1234567.875 under F2 prints 1234568.00.
    if ((letter == 'E' || letter == 'e') && digits > (isFloat ? 6 : 14)) precision = isFloat ? 9 : 17;
    if ((letter == 'G' || letter == 'g') && digits > (isFloat ? 7 : 15)) precision = isFloat ? 9 : 17;
    Number n;
    DoubleToNumber(value, precision, n);
    if (letter == 0) {
        NumberToCustom(out, n, spec);
        return true;
    }
    return NumberToString(out, n, letter, digits);
}

// False means an unknown specifier, with nothing written to `out`, so a caller may try again or
// report it. Booleans and texts ignore the specifier and cannot fail.
bool AppendArg(Sink& out, const ArgRef& a, std::string_view spec) {
    switch (a.kind) {
        case Kind::Int:
        case Kind::UInt:
            return AppendInteger(out, a, spec);
        case Kind::Float:
            // Widening a float is exact; the flag keeps the shorter float precision, so 0.1f
            // prints as 0.1.
            return AppendFloating(out, static_cast<double>(a.f), true, spec);
        case Kind::Double:
            return AppendFloating(out, a.d, false, spec);
        case Kind::Bool:
            out.append(a.b ? "True" : "False");
            return true;
        case Kind::Text:
            out.append(a.text);
            return true;
    }
    return false;
}

std::string Fail(std::string_view fmt, std::string_view reason) {
    std::string message = "Format: ";
    message.append(reason);
    message.append(" in \"");
    message.append(fmt);
    message.append("\"");
    Log::Error(message);
    // The unformatted text is the result, so a caller still has something to show.
    return std::string(fmt);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The usual short formats in one pass over the format: literal text without
// braces, and "{i}", "{i:Dn}" or "{i:N0}" (one digit each) of whole numbers,
// texts (which ignore the specifier). Written into `buf` (room for `room` bytes); Short::Other for any other
// format (the general path formats it), Short::Longer when the result does
// not fit.
enum class Short { Done, Other, Longer };
Short FormatShort(std::string_view fmt, const ArgRef* args, size_t count, char* buf, size_t room, size_t& size) {
    const char* p = fmt.data();
    const char* const end = p + fmt.size();
    size_t n = 0;
    // Pieces that do not fit are counted but not written. The final size is therefore exact even
    // when the room is short, and the caller can make a string of that size and run this again.
    bool longer = false;
    while (p != end) {
        const char ch = *p;
        // Doubled and unmatched braces are left to the general path, which tells them apart.
        if (ch == '}') return Short::Other;
        if (ch != '{') {
            if (n < room) buf[n] = ch;
            ++n;
            ++p;
            continue;
        }
        // "{i}" or "{i:Dn}", not followed by a brace.
        if (end - p < 3 || !IsDigit(p[1])) return Short::Other;
        const size_t index = static_cast<size_t>(p[1] - '0');
        // Declining here lets the general path report the bad index.
        if (index >= count) return Short::Other;
        int width = 0;
        bool grouped = false;  // "N0"
        if (p[2] == '}') {
            p += 3;
        } else if (p[2] == ':' && end - p >= 6 && IsDigit(p[4]) && p[5] == '}') {
            if (p[3] == 'D' || p[3] == 'd') width = p[4] - '0';
            else if ((p[3] == 'N' || p[3] == 'n') && p[4] == '0') grouped = true;
            else return Short::Other;
            p += 6;
        } else {
            return Short::Other;
        }
        if (p != end && *p == '}') return Short::Other;
        const ArgRef& a = args[index];
        if (a.kind == Kind::Text) {  // a text ignores the specifier
            if (n + a.text.size() > room) {
                longer = true;
                n += a.text.size();
            } else {
                for (char c : a.text) buf[n++] = c;  // short: no call
            }
            continue;
        }
        if (a.kind != Kind::Int && a.kind != Kind::UInt) return Short::Other;
        const bool negative = a.kind == Kind::Int && a.i < 0;
        const uint64_t magnitude =
            a.kind == Kind::UInt ? a.u : (negative ? 0ull - static_cast<uint64_t>(a.i) : static_cast<uint64_t>(a.i));
        size_t len = 1;
        for (uint64_t m = magnitude; m >= 10; m /= 10) ++len;
        const size_t zeros = len < static_cast<size_t>(width) ? static_cast<size_t>(width) - len : 0;
        const size_t commas = grouped ? (len - 1) / 3 : 0;
        // For -5 under D3 this is one sign, two zeros and one digit, four bytes; for 1234567 under
        // N0 it is seven digits and two commas, nine bytes.
        const size_t total = (negative ? 1 : 0) + zeros + len + commas;
        if (n + total > room) {
            longer = true;
            n += total;
            continue;
        }
        if (negative) buf[n++] = '-';
        for (size_t z = 0; z < zeros; ++z) buf[n++] = '0';
        if (__builtin_expect(commas == 0, 1)) {
            std::to_chars(buf + n, buf + n + len, magnitude);
            n += len;
        } else {
            n += WriteGrouped(buf + n, magnitude, len);
        }
    }
    size = n;
    return longer || n > room ? Short::Longer : Short::Done;
}

}  // namespace

// `len` must be the exact decimal digit count of `magnitude`, and `to` must have room for len +
// (len - 1) / 3 bytes. No NUL is written.
size_t WriteGrouped(char* to, uint64_t magnitude, size_t len) {
    char digits[20];
    std::to_chars(digits, digits + len, magnitude);
    size_t n = 0;
    for (size_t d = 0; d < len; ++d) {
        if (d > 0 && (len - d) % 3 == 0) to[n++] = ',';
        to[n++] = digits[d];
    }
    return n;
}

std::string FormatRefs(std::string_view fmt, const ArgRef* args, size_t count) {
    // Every return gives `result`, made in place. The usual short forms are
    // written straight into it while they fit the string's own room (a short
    // string needs no heap).
    constexpr size_t kInPlace = 15;
    std::string result(kInPlace, '\0');
    size_t size = 0;
    const Short form = FormatShort(fmt, args, count, result.data(), result.size(), size);
    if (form != Short::Other) {
        result.resize(size);
        // The string now has the size the first pass counted, and the same input gives the same
        // length, so this pass fits.
        if (form == Short::Longer) FormatShort(fmt, args, count, result.data(), result.size(), size);
        return result;
    }
    Sink out;
    std::string_view spec;
    // Declared outside the loop because `spec` may be a view into it and must stay valid until the
    // argument has been written.
    std::string unescaped;  // a specifier with doubled braces, as it reads
    const size_t len = fmt.size();
    size_t pos = 0;
    while (true) {
        // Literal text up to the next placeholder.
        while (pos < len) {
            size_t run = pos;
            while (run < len && fmt[run] != '{' && fmt[run] != '}') ++run;
            if (run != pos) {
                out.append(fmt.substr(pos, run - pos));
                pos = run;
                continue;
            }
            const char ch = fmt[pos++];
            if (ch == '}') {
                // Two closing braces stand for one; a single one outside a placeholder is an
                // error.
                if (pos < len && fmt[pos] == '}') {
                    ++pos;
                } else {
                    {
            result = Fail(fmt, "unmatched '}'");
            return result;
        }
                }
            } else if (ch == '{') {
                if (pos < len && fmt[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back so that the placeholder code below finds the brace where it
                    // expects it.
                    --pos;
                    break;
                }
            }
            out.push_back(ch);
        }
        if (pos >= len) break;
        ++pos;  // '{'
        // The usual placeholder, "{0}" or "{0:D2}": one digit, then a plain
        // specifier (no braces, no alignment) or none.
        if (pos + 1 < len && IsDigit(fmt[pos]) && (fmt[pos + 1] == '}' || fmt[pos + 1] == ':')) {
            const size_t index = static_cast<size_t>(fmt[pos] - '0');
            size_t end = pos + 1;
            if (fmt[end] == ':') {
                ++end;
                while (end < len && fmt[end] != '}' && fmt[end] != '{') ++end;
            }
            // A second '}' behind the first may be an escaped brace in the specifier, as in
            // "{0:0}}}" with specifier "0}", so that case takes the longer way.
            if (end < len && fmt[end] == '}' && (end + 1 >= len || fmt[end + 1] != '}') && index < count) {
                spec = fmt[pos + 1] == ':' ? fmt.substr(pos + 2, end - pos - 2) : std::string_view();
                // On failure nothing has been written and `pos` has not moved, so the parser below
                // reads the same placeholder again and reports the error.
                if (AppendArg(out, args[index], spec)) {
                    pos = end + 1;
                    continue;
                }
            }
        }
        if (pos >= len || !IsDigit(fmt[pos])) {
            result = Fail(fmt, "malformed placeholder");
            return result;
        }
        // Reading stops once the index reaches a million, which keeps it from overflowing. A digit
        // left over then fails the check for the closing brace.
        size_t index = 0;
        while (pos < len && IsDigit(fmt[pos]) && index < 1000000) index = index * 10 + static_cast<size_t>(fmt[pos++] - '0');
        while (pos < len && fmt[pos] == ' ') ++pos;
        bool leftAlign = false;
        int width = 0;
        if (pos < len && fmt[pos] == ',') {
            ++pos;
            while (pos < len && fmt[pos] == ' ') ++pos;
            if (pos < len && fmt[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= len || !IsDigit(fmt[pos])) {
            result = Fail(fmt, "malformed alignment");
            return result;
        }
            while (pos < len && IsDigit(fmt[pos]) && width < 1000000) width = width * 10 + (fmt[pos++] - '0');
            while (pos < len && fmt[pos] == ' ') ++pos;
        }
        spec = {};
        if (pos < len && fmt[pos] == ':') {
            ++pos;
            const size_t specStart = pos;
            bool escaped = false;
            unescaped.clear();
            while (true) {
                if (pos >= len) {
            result = Fail(fmt, "unterminated placeholder");
            return result;
        }
                const size_t at = pos;
                const char ch = fmt[pos++];
                const bool brace = ch == '{' || ch == '}';
                if (brace && pos < len && fmt[pos] == ch) {
                    // A doubled brace stands for one: from here the specifier is copied.
                    if (!escaped) unescaped.assign(fmt.substr(specStart, at - specStart));
                    escaped = true;
                    ++pos;
                } else if (ch == '{') {
                    {
            result = Fail(fmt, "'{' inside a format specifier");
            return result;
        }
                } else if (ch == '}') {
                    // Leaves the closing brace to the check below, which serves placeholders with
                    // and without a specifier.
                    --pos;
                    break;
                }
                if (escaped) unescaped.push_back(ch);
            }
            spec = escaped ? std::string_view(unescaped) : fmt.substr(specStart, pos - specStart);
        }
        if (pos >= len || fmt[pos] != '}') {
            result = Fail(fmt, "malformed placeholder");
            return result;
        }
        ++pos;
        // Tested after the whole placeholder has been read, so a syntax error is reported before a
        // bad index.
        if (index >= count) {
            {
            result = Fail(fmt, "argument index " + std::to_string(index) + " is past the " + std::to_string(count) +
                                 " argument(s)");
            return result;
        }
        }
        // Marks where this value begins, so that only its own text is measured and padded.
        const size_t start = out.size();
        if (!AppendArg(out, args[index], spec))
            {
            result = Fail(fmt, "unknown format specifier \"" + std::string(spec) + "\"");
            return result;
        }
        if (width > 0) {
            // Width is measured in UTF-16 units and not in bytes, so text outside ASCII still
            // lines up. "{0,5}" of 42 puts three spaces in front and "{0,-5}" puts them behind; a
            // longer value is never cut.
            const int units = Utf16Length(out.view().substr(start));
            if (units < width) {
                const size_t pad = static_cast<size_t>(width - units);
                if (leftAlign) out.append(pad, ' ');
                else out.insert(start, pad, ' ');
            }
        }
    }
    // Replaces whatever the short path left in the string before it gave up.
    result.assign(out.view());
    return result;
}

// Formats a single value with a bare specifier, without a placeholder around it. If the specifier
// is unknown, the error is logged and the value is written in its plain form.
std::string FormatOne(const ArgRef& arg, std::string_view spec) {
    Sink out;
    if (AppendArg(out, arg, spec)) return out.str();
    Log::Error("Format: unknown format specifier \"" + std::string(spec) + "\"");
    out.clear();
    AppendArg(out, arg, {});
    return out.str();
}

}  // namespace format_detail

std::string FormatArgs(std::string_view fmt, std::span<const FormatArg> args) {
    constexpr size_t kOnStack = 16;
    format_detail::ArgRef local[kOnStack];
    // Used only past 16 arguments, so the usual call needs no heap for its references. It must
    // outlive the call below, which reads through `refs`.
    std::vector<format_detail::ArgRef> many;
    format_detail::ArgRef* refs = local;
    if (args.size() > kOnStack) {
        many.resize(args.size());
        refs = many.data();
    }
    for (size_t i = 0; i < args.size(); ++i) refs[i] = args[i].Ref();
    return format_detail::FormatRefs(fmt, refs, args.size());
}

}  // namespace engine
