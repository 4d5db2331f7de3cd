/*
 * Finds listed words in a text by means of a tree of UTF-16 units, where the path from the root to
 * a marked node spells a word. parseForbiddenWords() fills the tree from a file with one word a
 * line, and until then nothing is found. A search drops certain punctuation and then tries the
 * tree from each remaining position.
 */
#include "Classes/Core/Utils/SensitiveWordHelper.h"

#include "Classes/Core/Utils/Tools.h"
#include "engine/io/Files.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace ZQ_Game {
namespace {

constexpr std::string_view WORD_FILE = "res/SensitiveWords.txt";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view STRIPPED_CHARACTERS = ",.~!@#$%^&*(){}[];':\"";

/// Empty when the text is not UTF-8.
std::u16string toUtf16(std::string_view text)
{
    std::u16string converted;
    if (utf8::is_valid(text.begin(), text.end()))
        utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(converted));
    return converted;
}

template <class WordNode>
WordNode* findChild(WordNode& node, char16_t character)
{
    const auto child = std::find_if(node.children.begin(), node.children.end(),
                                    [&](const sWordNode& other) { return other.character == character; });
    return child == node.children.end() ? nullptr : &*child;
}

} // namespace

void SensitiveWordHelper::parseForbiddenWords()
{
    std::string list = engine::files::read(WORD_FILE).value_or("");
    // Left in, the mark would become the first unit of the first word.
    if (list.starts_with(BYTE_ORDER_MARK))
        list.erase(0, BYTE_ORDER_MARK.size());
    for (const std::string& line : Tools::splitStringByChar(list, '\n'))
        insertOneWord(line);
}

void SensitiveWordHelper::insertOneWord(std::string_view word)
{
    if (word.ends_with('\r'))
        word.remove_suffix(1);
    sWordNode* node = &m_root;
    for (const char16_t character : toUtf16(word)) {
        sWordNode* child = findChild(*node, character);
        node = child ? child : &node->children.emplace_back(sWordNode{character, false, {}});
    }
    // An empty line, or one that is not UTF-8, never leaves the root, which ends no word.
    node->endsWord = node != &m_root;
}

bool SensitiveWordHelper::isSensitiveWord(std::string text) const
{
    // Working on bytes is enough: the stripped characters are ASCII, and no byte of a longer UTF-8
    // sequence is. "a.b" is searched as "ab".
    std::erase_if(text, [](char byte) { return STRIPPED_CHARACTERS.find(byte) != std::string_view::npos; });
    const std::u16string units = toUtf16(text);
    for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
        if (startsWithWord(rest))
            return true;
    }
    return false;
}

bool SensitiveWordHelper::startsWithWord(std::u16string_view text) const
{
    const sWordNode* node = &m_root;
    for (const char16_t character : text) {
        node = findChild(*node, character);
        // The shortest word decides: with "ab" and "abc" listed, the text "abc" matches at its
        // second unit. A text that runs out inside a word, such as "a", is no match.
        if (!node || node->endsWord)
            return node != nullptr;
    }
    return false;
}

} // namespace ZQ_Game
