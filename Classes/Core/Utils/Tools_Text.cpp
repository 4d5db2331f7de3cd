/*
 * Converts between text and int, picks out decimal digits, splits and joins lists, and checks or
 * repairs strings. Parsing an int list chains the other helpers: the text is cut at the separator,
 * then toInt reads each piece. Nothing here keeps state between calls.
 */
#include "Classes/Core/Utils/Tools.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace ZQ_Game::Tools {
namespace {

constexpr std::size_t PHONE_NUMBER_LENGTH = 11;

bool isContinuationByte(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string Int2String(int value)
{
    return std::to_string(value);
}

// The format must take exactly one int; the result is cut at 31 characters.
std::string Int2String(const char* format, int value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// Reads the leading number and ignores the rest: "12abc" gives 12, "abc" gives 0, and "3000000000"
// is clamped to INT_MAX.
int toInt(const std::string& text)
{
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::vector<int> String2Int(const std::vector<std::string>& texts)
{
    std::vector<int> numbers(texts.size());
    std::transform(texts.begin(), texts.end(), numbers.begin(), toInt);
    return numbers;
}

int getNumberDigits(int value)
{
    // Starting at 1 gives 0 its one digit; 305 goes to 30, 3, 0 and counts 3.
    int digits = 1;
    while ((value /= 10) != 0)
        ++digits;
    return digits;
}

// Place 1 is the units: for 305, place 3 divides twice and gives 3.
int getNumberDigitValue(int value, int place)
{
    for (; place > 1; --place)
        value /= 10;
    return value % 10;
}

int getRound(float value)
{
    const int whole = static_cast<int>(value);
    return whole + 0.5 <= value ? whole + 1 : whole;
}

std::vector<std::string> splitStringByChar(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Empty pieces are dropped, so "a,,b" gives "a" and "b".
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<int> splitIntStringByChar(std::string_view text, char separator)
{
    return String2Int(splitStringByChar(text, separator));
}

std::string recoverStringByChar(const std::vector<std::string>& pieces, char separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

bool isDigit_all(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isValidPhoneNum(std::string_view text)
{
    return text.size() == PHONE_NUMBER_LENGTH && text.front() == '1' && isDigit_all(text);
}

bool isChinese(std::string_view /*text*/)
{
    return false;
}

// Works in place and keeps the length. A lead byte claims the next one or two bytes, and those
// that are not continuations are overwritten with 0x80. A four-byte character becomes four
// question marks.
void removingIllegalCharactersInUTF8(std::string& text)
{
    int continuationsDue = 0;
    for (char& byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (continuationsDue > 0) {
            --continuationsDue;
            if (!isContinuationByte(byte))
                byte = '\x80';
        } else if (isContinuationByte(byte) || code >= 0xF0) {
            byte = '?';
        } else if (code >= 0xC0) {
            continuationsDue = code >= 0xE0 ? 2 : 1;
        }
    }
}

} // namespace ZQ_Game::Tools
