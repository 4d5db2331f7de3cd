#pragma once

#include "Classes/Core/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZQ_Game {

/// A node of the word trie: one UTF-16 code unit.
struct sWordNode
{
    char16_t character = 0;
    bool endsWord = false;
    std::vector<sWordNode> children;
};

/// Finds forbidden words in what the player types. Matching is case-sensitive and looks through
/// punctuation.
class SensitiveWordHelper final : public Singleton<SensitiveWordHelper>
{
public:
    /// Loads the word list: UTF-8, one word a line.
    void parseForbiddenWords();
    void insertOneWord(std::string_view word);
    bool isSensitiveWord(std::string text) const;

private:
    bool startsWithWord(std::u16string_view text) const;

    sWordNode m_root;
};

} // namespace ZQ_Game
