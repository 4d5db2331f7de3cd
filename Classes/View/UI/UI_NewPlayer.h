#pragma once

#include "Classes/Control/LayerFactory.h"

class XmlInfo_Story;

namespace ZQ_Game {

/// The story dialog. It plays the row of the story table that its parameter names, a line for each tap. The
/// last line usually hands over to the guide's finger, and stays up until the button pointed at closes it.
class UI_NewPlayer final : public Screen<UI_NewPlayer>
{
public:
    /// False when the story has no row.
    bool init(LayerDelegate* delegate, std::string_view name, int story) override;

private:
    void onInitFinish() override;

    void initUi();
    void finishStory();
    void advance();

    const XmlInfo_Story* m_story = nullptr;
    int m_line = 1;
};

} // namespace ZQ_Game
