#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
struct Vec2;
} // namespace engine

/// Free helpers used all over the game. Byte buffers are strings.
namespace ZQ_Game::Tools {

// Random numbers, from the lrand48 generator that start-up seeds.

/// From `low` to `high`, both included.
int getRandom(int low, int high);
/// From 0 up to, but not including, 1.
float getRandomUnit();
bool getProbability(int perMille);
int getRandomExcept(int low, int high, int except);
/// When `except` covers the whole range, any value of the range.
int getRandomExceptByList(int low, int high, const std::vector<int>& except);
void random_shuffle_ex(std::vector<int>& values);

// Wall time. Days are UTC days; a time of 0 or less stands for now.

struct DateInfo
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline constexpr int SECONDS_PER_DAY = 86400;

/// Unix time in seconds.
std::int64_t getCurrentDate_long();
double getCurrentDate_long_ms();
double getCurrentDate_long_us();
int getDayFrom1970(std::int64_t seconds);
inline int today()
{
    return getDayFrom1970(getCurrentDate_long());
}
/// Whether `later` lies on a later day than `earlier`.
bool isBiggerOneDay(std::int64_t earlier, std::int64_t later);
/// The second within the day.
std::int64_t getSecondFrom1970(std::int64_t seconds);
bool isLeapYear(int year);
/// In local time; months count from 1.
DateInfo getDateInfo(std::int64_t seconds);
/// The six fields of "2026-12-26 18:30:05"; empty unless the text has both a date and a time.
std::vector<std::string> getDateInfo(std::string_view text);

// Numbers and texts.

std::string Int2String(int value);
/// Through a printf format; at most 31 characters.
std::string Int2String(const char* format, int value);
/// The number that the text starts with, or 0. It saturates instead of overflowing.
int toInt(const std::string& text);
std::vector<int> String2Int(const std::vector<std::string>& texts);
int getNumberDigits(int value);
/// The digit at `place`, counted from 1 for the units.
int getNumberDigitValue(int value, int place);
/// Halves round up; negative values are truncated.
int getRound(float value);
/// Empty pieces are dropped.
std::vector<std::string> splitStringByChar(std::string_view text, char separator);
std::vector<int> splitIntStringByChar(std::string_view text, char separator);
std::string recoverStringByChar(const std::vector<std::string>& pieces, char separator);
bool isDigit_all(std::string_view text);
bool isValidPhoneNum(std::string_view text);
bool isChinese(std::string_view text);
void removingIllegalCharactersInUTF8(std::string& text);

// Bytes and files.

/// Lowercase hexadecimal: "0aff", or "0x0a,0xff" in C form.
std::string getGameName(std::string_view bytes, bool cForm = false);
/// Hexadecimal text to bytes; nothing for an empty text.
std::optional<std::string> getHtb(std::string_view hex);
std::string encodeBase64(std::string_view bytes);
/// Nothing when the text is not Base64.
std::optional<std::string> decodeBase64(std::string_view text);
/// The digest's 16 bytes.
std::string md5(std::string_view bytes);
/// The scrambler of the save record. It is its own inverse.
std::string decodeData(std::string_view bytes);
/// Nothing when the file is missing or holds 2 bytes or fewer.
std::optional<std::string> getFileData_Base64(const std::string& path);
void saveFileData(std::string_view bytes, const std::string& path);
/// The file of avatar 0 or 1 in the storage directory; for other numbers the directory alone.
std::string getLocalHeadPath(int head);

// The screen and its nodes.

/// Grows the design size from `width` x `height` until all of that area is visible in the frame.
void screenAutoAdapt(int width, int height);
engine::Vec2 getScreenCenter();
/// Gives the node the size of the visible part of the design area.
void autoAdaptNodeContentSize(engine::Node* node);
/// The scale at which a picture of that size covers the window.
float getFullShowScaleRate(float width, float height);
/// Sets the clear colour; each part is 0 to 1.
void cls(float alpha, float red, float green, float blue);
/// Captures the screen into the storage directory and asks the host to share it.
void doScreenShare(const std::string& content, const std::string& fileName);
/// Depth first, `root` itself included.
engine::Node* seekNodeByTag(engine::Node* root, int tag);
engine::Node* seekNodeByName(engine::Node* root, std::string_view name);
/// The points of "x,y,x,y,..."; empty when the text holds no pair.
std::vector<engine::Vec2> getPhysicalPolygon(std::string_view text);

} // namespace ZQ_Game::Tools
