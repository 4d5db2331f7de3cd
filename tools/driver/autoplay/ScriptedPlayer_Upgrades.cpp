#include "tools/driver/Driver.h"
#include "tools/driver/autoplay/ScriptedPlayer.h"

namespace driver::autoplay {

bool ScriptedPlayer::runErrand(const Sight& /*sight*/)
{
    m_errand = Errand::NONE;
    return false;
}

} // namespace driver::autoplay
